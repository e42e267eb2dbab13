# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a marked text has no English: lupdate over the sources, as the build's update
# target runs it, into a copy of the .ts, which then must have no unfinished translation.
#   cmake -DLUPDATE=… -DTS=… -DKOPI=… -DKILDER=a;b;… -DVALG=… -P oversettelse_komplett.cmake
file(COPY_FILE ${TS} ${KOPI})
string(REPLACE ";" "\n" liste "${KILDER}")
file(WRITE ${KOPI}.kilder "${liste}\n")
execute_process(COMMAND ${LUPDATE} ${VALG} @${KOPI}.kilder -ts ${KOPI}
                RESULT_VARIABLE status OUTPUT_VARIABLE ut ERROR_VARIABLE feil)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate feilet (${status}):\n${ut}${feil}")
endif()
file(READ ${KOPI} ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" uferdige "${ts}")
list(LENGTH uferdige antall)
if(antall GREATER 0)
  string(REPLACE ";" "\n" vis "${uferdige}")
  message(FATAL_ERROR "${antall} tekster uten engelsk (kjør target update_translations og oversett dem i i18n/kurvelo_en.ts):\n${vis}")
endif()
message(STATUS "${ut}Alle tekster har engelsk.")
