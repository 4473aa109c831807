@ECHO OFF
REM A node's batch file around a door that reads only the 1.11 layout of
REM ExitInfo.BBS. Copy it beside the node's other batch files and change
REM the folders and the door's command to your own.
CD \BBS\NODE1
DROPFIX /Old
IF ERRORLEVEL 1 GOTO FAILED
C:\DOORS\OLDDOOR\OLDDOOR.EXE
DROPFIX /New
IF ERRORLEVEL 1 GOTO FAILED
GOTO END
:FAILED
ECHO Dropfix failed: ExitInfo.BBS and Exit.BBS are as it left them.
PAUSE
:END
