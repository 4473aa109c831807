// The door's settings as the setup program holds them, and the file SKIM.CFG
// in the current directory that they come from and go back to. Every value
// is text in a fixed buffer: at most its width in characters, then a zero.
// The numbers and times are never converted; they stay exactly as typed.
// Which line of SKIM.CFG holds which buffer, and each one's default, are the
// rows of settings.h: every line ends in CR LF and is a key padded to 24
// characters, then the value from column 24; the paging times stand on a
// week of lines, "start   end", of which only the first is ever read.
#pragma once

#include <cstdint>
#include <string>

#include "setup/read_result.h"
#include "setup/save_result.h"

namespace skimcfg {

inline constexpr char kConfigFileName[] = "SKIM.CFG";

// Widths of the values in characters; each buffer is one byte longer.
inline constexpr std::int16_t kTextWidth = 35;    // directories, file, names
inline constexpr std::int16_t kNumberWidth = 3;   // minutes, seconds
inline constexpr std::int16_t kPagingWidth = 13;  // the paging line's value as read
inline constexpr std::int16_t kTimeWidth = 5;     // "08:00"

// The settings' buffers (settings.cpp, beside their rows).
extern char bbsdir[kTextWidth + 1];
extern char textfiledir[kTextWidth + 1];
extern char logfile[kTextWidth + 1];
extern char maxtime[kNumberWidth + 1];  // minutes
extern char timeout[kNumberWidth + 1];  // seconds
extern char sysop[kTextWidth + 1];
extern char system_name[kTextWidth + 1];
extern char startpaging[kTimeWidth + 1];  // one pair of times for the whole week
extern char endpaging[kTimeWidth + 1];

// The paging times' line as read, used only while reading.
extern char paging[kPagingWidth + 1];

// The line buffer of the reading, and the file open while reading or
// writing (a descriptor; -1 while no file is open).
extern char dummy[80];
extern int handle;

// Zero-fills the settings' buffers and `paging`, as they are when the
// program starts.
void clear_settings();

// The settings of a new installation: used when SKIM.CFG cannot be opened.
void take_defaults();

// Fills the buffers from SKIM.CFG (found whatever its letter case), or with
// the defaults when there is none or it cannot be read (a read that fails
// halfway gives the defaults too, not half a file). Shows nothing; the
// result says what a notice should.
ReadResult read_config();

// SKIM.CFG's lines for the buffers as they stand, each value padded with
// spaces to its width.
std::string config_text();

// Replaces SKIM.CFG (or creates it) with config_text(); the old file stays
// whole unless the new one is complete. The result says whether it was saved.
SaveResult write_config();

}  // namespace skimcfg
