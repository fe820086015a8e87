# Installs the build into a folder of its own and runs the installed
# lossless-check under English and C: the installed program finds its
# catalog under share/locale, away from the build tree.
#   cmake -DBUILD=DIR -DWORK=DIR -P installed.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
if(NOT EXISTS ${WORK}/share/locale/hu/LC_MESSAGES/lossless.mo
   OR NOT EXISTS ${WORK}/share/locale/en/LC_MESSAGES/lossless.mo)
  message(FATAL_ERROR "the catalogs are not installed under share/locale")
endif()
foreach(case "en_US.UTF-8;Usage: lossless-check" "hu_HU.UTF-8;Használat: lossless-check"
             "C;Hasznalat: lossless-check")
  list(GET case 0 locale)
  list(GET case 1 want)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} --unset=LANGUAGE
                          ${WORK}/bin/lossless-check --help
                  OUTPUT_VARIABLE out RESULT_VARIABLE status)
  string(FIND "${out}" "${want}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "installed lossless-check under ${locale}: no \"${want}\" in\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
