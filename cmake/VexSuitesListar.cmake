# Run by CTest (see VexSuites.cmake): writes to VEX_LISTA one test for each
# suite that VEX_PROGRAMA lists. A program that cannot list its tests gives
# a test that fails saying so, instead of leaving its suites out unseen.

execute_process(COMMAND "${VEX_PROGRAMA}" --gtest_list_tests
                OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE rc TIMEOUT 60)
set(texto "")
if(NOT rc EQUAL 0)
  string(APPEND texto "add_test(\"${VEX_NOMBRE}.lista\" \"${CMAKE_COMMAND}\" -E echo \"No se pudo listar las pruebas de ${VEX_NOMBRE}: ${rc}\")\n"
                      "set_tests_properties(\"${VEX_NOMBRE}.lista\" PROPERTIES WILL_FAIL TRUE)\n")
  file(WRITE "${VEX_LISTA}" "${texto}")
  return()
endif()
string(REPLACE "\n" ";" lineas "${salida}")
foreach(l IN LISTS lineas)
  # A suite's line starts at column 0 and ends its name with a point; the
  # lines of its tests are indented.
  if(l MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    set(nombre "${VEX_NOMBRE}.${suite}")
    string(APPEND texto "add_test(\"${nombre}\" \"${VEX_PROGRAMA}\" \"--gtest_filter=${suite}.*\")\n"
                        "set_tests_properties(\"${nombre}\" PROPERTIES TIMEOUT 300)\n")
  endif()
endforeach()
file(WRITE "${VEX_LISTA}" "${texto}")
