# Run by CTest (see VexSuites.cmake): writes to VEX_LISTA one test for each
# suite that VEX_PROGRAMA lists, named after the folder of the source the
# suite's first test is in. A program that cannot list its tests gives a
# test that fails saying so, instead of leaving its suites out unseen.

set(json "${VEX_LISTA}.json")
file(REMOVE "${json}")
execute_process(COMMAND "${VEX_PROGRAMA}" --gtest_list_tests "--gtest_output=json:${json}"
                OUTPUT_QUIET ERROR_VARIABLE errores RESULT_VARIABLE rc TIMEOUT 60)
set(texto "")
if(NOT rc EQUAL 0 OR NOT EXISTS "${json}")
  string(APPEND texto "add_test(\"${VEX_NOMBRE}.lista\" \"${CMAKE_COMMAND}\" -E echo \"No se pudo listar las pruebas de ${VEX_NOMBRE}: ${rc}\")\n"
                      "set_tests_properties(\"${VEX_NOMBRE}.lista\" PROPERTIES WILL_FAIL TRUE)\n")
  file(WRITE "${VEX_LISTA}" "${texto}")
  return()
endif()

# GoogleTest writes a suite's name six spaces in, and each of its tests'
# names and files ten: the first file after a suite's name is the suite's.
file(STRINGS "${json}" lineas REGEX "^(      \"name\"|          \"file\"): ")
set(suite "")
foreach(l IN LISTS lineas)
  if(l MATCHES "^      \"name\": \"([^\"]+)\"")
    # JSON writes the slash of a parameterised suite (Locales/Formatos) as "\/".
    string(REPLACE "\\/" "/" suite "${CMAKE_MATCH_1}")
    continue()
  endif()
  if(suite STREQUAL "" OR NOT l MATCHES "^          \"file\": \"(.*)\",?$")
    continue()
  endif()
  string(REPLACE "\\/" "/" fichero "${CMAKE_MATCH_1}")
  # The longest folder that holds the file names the suite.
  set(nombre "${VEX_NOMBRE}")
  set(largo 0)
  foreach(c IN LISTS VEX_CARPETAS)
    string(REGEX REPLACE "=.*" "" carpeta "${c}")
    string(FIND "${fichero}" "${VEX_FUENTES}${carpeta}" i)
    string(LENGTH "${carpeta}" l)
    if(i EQUAL 0 AND l GREATER largo)
      string(REGEX REPLACE "^[^=]*=" "" nombre "${c}")
      set(largo ${l})
    endif()
  endforeach()
  set(prueba "${nombre}.${suite}")
  string(APPEND texto "add_test(\"${prueba}\" \"${VEX_PROGRAMA}\" \"--gtest_filter=${suite}.*\")\n"
                      "set_tests_properties(\"${prueba}\" PROPERTIES TIMEOUT 300)\n")
  foreach(c IN LISTS VEX_COSTES)
    if(c MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL prueba)
      string(APPEND texto "set_tests_properties(\"${prueba}\" PROPERTIES COST ${CMAKE_MATCH_2})\n")
    endif()
  endforeach()
  set(suite "")
endforeach()
file(WRITE "${VEX_LISTA}" "${texto}")
