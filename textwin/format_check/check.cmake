# Compiles wprintf_arguments.cpp twice, as the build compiles the library's
# callers (warnings are errors): with fitting arguments it must compile;
# with WRONG_ARGUMENT it must fail, and fail on the format.
set(flags -std=c++20 -fsyntax-only -Wall -Werror -I${INCLUDE})
execute_process(COMMAND ${COMPILER} ${flags} ${SOURCE} RESULT_VARIABLE right ERROR_VARIABLE right_errors)
if(NOT right EQUAL 0)
  message(FATAL_ERROR "wprintf with fitting arguments does not compile:\n${right_errors}")
endif()
execute_process(COMMAND ${COMPILER} ${flags} -DWRONG_ARGUMENT ${SOURCE} RESULT_VARIABLE wrong
                ERROR_VARIABLE wrong_errors)
if(wrong EQUAL 0)
  message(FATAL_ERROR "wprintf with an argument that does not fit its conversion compiles")
endif()
if(NOT wrong_errors MATCHES "format")
  message(FATAL_ERROR "wprintf with a wrong argument fails, but not on its format:\n${wrong_errors}")
endif()
