cmake_minimum_required(VERSION 3.25)
# Runs PROGRAM with SCRIPT on standard input and compares its standard output
# with EXPECTED; on a difference, prints the first line that differs. The
# records are kept in memory, and the moment of each is written as
# "AAAA-MM-GG hh:mm:ss", since it is the clock's.
execute_process(COMMAND ${PROGRAM} --archivio :memory: INPUT_FILE ${SCRIPT}
                OUTPUT_VARIABLE uscita RESULT_VARIABLE stato)
if(NOT stato EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with status ${stato}")
endif()
string(REGEX REPLACE "\"quando\":\"[0-9: -]+\"" "\"quando\":\"AAAA-MM-GG hh:mm:ss\""
       uscita "${uscita}")
file(READ ${EXPECTED} atteso)
if(uscita STREQUAL atteso)
  return()
endif()
set(riga 1)
while(TRUE)
  string(FIND "${atteso}" "\n" fine_a)
  string(FIND "${uscita}" "\n" fine_u)
  string(SUBSTRING "${atteso}" 0 ${fine_a} a)
  string(SUBSTRING "${uscita}" 0 ${fine_u} u)
  if(NOT a STREQUAL u OR fine_a EQUAL -1 OR fine_u EQUAL -1)
    message(FATAL_ERROR "answer ${riga} differs\n expected: ${a}\n got:      ${u}")
  endif()
  math(EXPR inizio_a "${fine_a} + 1")
  math(EXPR inizio_u "${fine_u} + 1")
  string(SUBSTRING "${atteso}" ${inizio_a} -1 atteso)
  string(SUBSTRING "${uscita}" ${inizio_u} -1 uscita)
  math(EXPR riga "${riga} + 1")
endwhile()
