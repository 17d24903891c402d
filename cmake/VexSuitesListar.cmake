# Run by CTest (see VexSuites.cmake): writes to VEX_LISTA the tests of the
# suites that VEX_PROGRAMA lists. Each suite belongs to the folder of the
# source its first test is in; a suite named in VEX_SOLAS is a test of its
# own, test_<folder>.<Suite>, and the other suites of a folder run together
# in one process, test_<folder>, or, in a folder named in VEX_EN_PARTES, in
# parts of about VEX_POR_PARTE tests, test_<folder>.parte<N>. A program that
# cannot list its tests gives a test that fails saying so, instead of leaving
# its suites out unseen.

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

# The COST VEX_COSTES gives `nombre`, in tenths of a second (0 without one).
function(_vex_coste nombre out)
  set(decimas 0)
  foreach(c IN LISTS VEX_COSTES)
    if(c MATCHES "^(.+)=([0-9]+)\\.?([0-9]?)$" AND CMAKE_MATCH_1 STREQUAL nombre)
      math(EXPR decimas "${CMAKE_MATCH_2} * 10 + 0${CMAKE_MATCH_3}")
    endif()
  endforeach()
  set(${out} ${decimas} PARENT_SCOPE)
endfunction()

# One test: its name, the suites it runs, and its COST in tenths of a second
# (none when 0).
function(_vex_prueba prueba suites decimas)
  list(TRANSFORM suites APPEND ".*")
  list(JOIN suites ":" filtro)
  string(CONCAT t "add_test(\"${prueba}\" \"${VEX_PROGRAMA}\" \"--gtest_filter=${filtro}\")\n"
                  "set_tests_properties(\"${prueba}\" PROPERTIES TIMEOUT 300)\n")
  if(decimas GREATER 0)
    math(EXPR s "${decimas} / 10")
    math(EXPR d "${decimas} % 10")
    string(APPEND t "set_tests_properties(\"${prueba}\" PROPERTIES COST ${s}.${d})\n")
  endif()
  set(texto "${texto}${t}" PARENT_SCOPE)
endfunction()

# The suites of the folder `nombre` (`suites`, with their numbers of tests
# `cuentas`) as tests of about VEX_POR_PARTE tests each: the suites, most
# tests first, each to the part with fewest tests so far. A part's COST is
# its share of the folder's.
function(_vex_partes nombre suites cuentas)
  set(total 0)
  set(orden "")
  set(i 0)
  foreach(n IN LISTS cuentas)
    math(EXPR total "${total} + ${n}")
    list(APPEND orden "${n}:${i}")
    math(EXPR i "${i} + 1")
  endforeach()
  list(SORT orden COMPARE NATURAL ORDER DESCENDING)
  math(EXPR partes "(${total} + ${VEX_POR_PARTE} - 1) / ${VEX_POR_PARTE}")
  math(EXPR ultima "${partes} - 1")
  foreach(p RANGE ${ultima})
    set(pruebas_${p} 0)
    set(parte_${p} "")
  endforeach()
  foreach(o IN LISTS orden)
    string(REGEX MATCH "^([0-9]+):([0-9]+)$" o "${o}")
    set(n ${CMAKE_MATCH_1})
    list(GET suites ${CMAKE_MATCH_2} suite)
    set(menor 0)
    foreach(p RANGE ${ultima})
      if(pruebas_${p} LESS pruebas_${menor})
        set(menor ${p})
      endif()
    endforeach()
    list(APPEND parte_${menor} "${suite}")
    math(EXPR pruebas_${menor} "${pruebas_${menor}} + ${n}")
  endforeach()
  _vex_coste("${nombre}" decimas)
  foreach(p RANGE ${ultima})
    math(EXPR numero "${p} + 1")
    math(EXPR parte "${decimas} * ${pruebas_${p}} / ${total}")
    _vex_prueba("${nombre}.parte${numero}" "${parte_${p}}" ${parte})
  endforeach()
  set(texto "${texto}" PARENT_SCOPE)
endfunction()

# GoogleTest writes a suite's name and number of tests six spaces in, and
# each of its tests' names and files ten: the first file after a suite's
# name is the suite's.
file(STRINGS "${json}" lineas REGEX "^(      \"(name|tests)\"|          \"file\"): ")
set(suite "")
set(carpetas "")
foreach(l IN LISTS lineas)
  if(l MATCHES "^      \"name\": \"([^\"]+)\"")
    # JSON writes the slash of a parameterised suite (Locales/Formatos) as "\/".
    string(REPLACE "\\/" "/" suite "${CMAKE_MATCH_1}")
    continue()
  endif()
  if(l MATCHES "^      \"tests\": ([0-9]+)")
    set(cuenta ${CMAKE_MATCH_1})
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
    _vex_coste("${nombre}.${suite}" decimas)
    _vex_prueba("${nombre}.${suite}" "${suite}" ${decimas})
  else()
    list(APPEND carpetas "${nombre}")
    list(APPEND "suites_${nombre}" "${suite}")
    list(APPEND "cuentas_${nombre}" ${cuenta})
  endif()
  set(suite "")
endforeach()
list(REMOVE_DUPLICATES carpetas)
foreach(nombre IN LISTS carpetas)
  list(FIND VEX_EN_PARTES "${nombre}" en_partes)
  if(en_partes GREATER -1)
    _vex_partes("${nombre}" "${suites_${nombre}}" "${cuentas_${nombre}}")
  else()
    _vex_coste("${nombre}" decimas)
    _vex_prueba("${nombre}" "${suites_${nombre}}" ${decimas})
  endif()
endforeach()
file(WRITE "${VEX_LISTA}" "${texto}")
