# Run by CTest (see VexSuites.cmake): writes to VEX_LISTA the tests of the
# suites that VEX_PROGRAMA lists. Each suite belongs to the folder of the
# source its first test is in; a suite named in VEX_SOLAS is a test of its
# own, test_<folder>.<Suite>, and the other suites of a folder run together
# in one process, test_<folder>. A program that cannot list its tests gives a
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

# One test: its name, the suites it runs, and its COST when VEX_COSTES has one.
function(_vex_prueba prueba suites)
  list(TRANSFORM suites APPEND ".*")
  list(JOIN suites ":" filtro)
  string(CONCAT t "add_test(\"${prueba}\" \"${VEX_PROGRAMA}\" \"--gtest_filter=${filtro}\")\n"
                  "set_tests_properties(\"${prueba}\" PROPERTIES TIMEOUT 300)\n")
  foreach(c IN LISTS VEX_COSTES)
    if(c MATCHES "^(.+)=([0-9.]+)$" AND CMAKE_MATCH_1 STREQUAL prueba)
      string(APPEND t "set_tests_properties(\"${prueba}\" PROPERTIES COST ${CMAKE_MATCH_2})\n")
    endif()
  endforeach()
  set(texto "${texto}${t}" PARENT_SCOPE)
endfunction()

# GoogleTest writes a suite's name six spaces in, and each of its tests'
# names and files ten: the first file after a suite's name is the suite's.
file(STRINGS "${json}" lineas REGEX "^(      \"name\"|          \"file\"): ")
set(suite "")
set(carpetas "")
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
  list(FIND VEX_SOLAS "${nombre}.${suite}" sola)
  if(sola GREATER -1)
    _vex_prueba("${nombre}.${suite}" "${suite}")
  else()
    list(APPEND carpetas "${nombre}")
    list(APPEND "suites_${nombre}" "${suite}")
  endif()
  set(suite "")
endforeach()
list(REMOVE_DUPLICATES carpetas)
foreach(nombre IN LISTS carpetas)
  _vex_prueba("${nombre}" "${suites_${nombre}}")
endforeach()
file(WRITE "${VEX_LISTA}" "${texto}")
