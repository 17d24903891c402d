# Each GoogleTest suite of a test executable is one CTest test: the tests of
# a suite run in one process, as GoogleTest runs them, and the suites run in
# parallel. Starting a process for every test cost more than the tests did.
# The suites are listed when CTest starts, from the built executable, and
# kept until it is built again.
#
#   vex_suites(<test target> <sources folder> <folder/=name>...)
#
# A suite is named after the folder of the source that holds it, the longest
# folder given that contains it (app/full/ before app/): with
# "calc/regional/=test_calc_regional", the suite Madrid of
# tests/calc/regional/Madrid_test.cpp is test_calc_regional.Madrid, so
# `ctest -R Madrid` runs that suite, `ctest -R '^test_calc_regional\.'` the
# folder's, and `pruebas --gtest_filter=Madrid.Alquiler` one test of it.

set(_VEX_SUITES_LISTAR ${CMAKE_CURRENT_LIST_DIR}/VexSuitesListar.cmake)

# The suites that take longest, with their seconds measured on two cores,
# are given that COST so that a parallel run starts them first instead of
# ending on one of them started last. Once CTest has timed a run of its own
# (Testing/Temporary/CTestCostData.txt) it orders by those times; these
# count in a new build folder.
set(_VEX_SUITES_LARGAS
    test_online.VexcliAEAT=47 test_online.VexcliDatosFiscales=25 test_app.Modelo100Hogares=21
    test_app.CalculoBloqueado=21 test_filing.Campos100=17 test_app.CalculoInterrumpido=16
    test_platform_network.ClienteHttps=15 test_reports_ui.ImpresosPan=14 test_maintenance.VexcliTraspasar=13
    test_app_full.VexcliListados=13 test_datamodel.Codigos=13 test_app.CodigosIndependientes=13
    test_filing.CampoPatrimonio=13 test_filing.GenerarFicheros=13 test_app.ValoresRechazados=12
    test_app.Modelo100Deducciones=12 test_filing.Documento100=11 test_results_ui.VentanaResultados=11)

function(vex_suites tgt fuentes)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_suites.cmake)
  set(guion ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_incluir.cmake)
  # The script is rewritten only when its text changes; a newer script than
  # the list (other folders or costs) lists the suites again.
  file(GENERATE OUTPUT ${guion} CONTENT
"set(VEX_PROGRAMA \"$<TARGET_FILE:${tgt}>\")
set(VEX_NOMBRE \"${tgt}\")
set(VEX_FUENTES \"${fuentes}/\")
set(VEX_CARPETAS \"${ARGN}\")
set(VEX_COSTES \"${_VEX_SUITES_LARGAS}\")
set(VEX_LISTA \"${lista}\")
if(NOT EXISTS \"\${VEX_LISTA}\" OR \"\${VEX_PROGRAMA}\" IS_NEWER_THAN \"\${VEX_LISTA}\"
   OR \"${guion}\" IS_NEWER_THAN \"\${VEX_LISTA}\")
  include(\"${_VEX_SUITES_LISTAR}\")
endif()
include(\"\${VEX_LISTA}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guion})
endfunction()
