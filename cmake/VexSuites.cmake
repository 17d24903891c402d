# CTest runs the suites of a test executable grouped by the folder of their
# source: the small suites of a folder run together in one process, one
# CTest test, since starting the program (some 60 shared libraries and the
# test main) cost more than most suites' tests; the suites that take long
# are a test of their own, and a folder whose tests together take long runs
# them in parts, so that a parallel run still spreads the work over the
# cores. The suites are listed when CTest starts, from the built executable,
# and kept until it is built again.
#
#   vex_suites(<test target> <sources folder> <folder/=name>...)
#
# A suite belongs to the folder of the source that holds it, the longest
# folder given that contains it (app/full/ before app/): with
# "calc/regional/=test_calc_regional", the suite Madrid of
# tests/calc/regional/Madrid_test.cpp runs in test_calc_regional, so
# `ctest -R '^test_calc_regional(\.|$)'` runs the folder's suites, and
# `pruebas --gtest_filter='Madrid.*'` the suite alone. The suites of
# tests/app/ run in test_app.parte1, test_app.parte2...

set(_VEX_SUITES_LISTAR ${CMAKE_CURRENT_LIST_DIR}/VexSuitesListar.cmake)

# The suites that take longest, with their seconds measured in one process
# on one core of a loaded machine: each is a CTest test of its own,
# test_<folder>.<Suite>. A new suite that takes long belongs here. On two
# cores, suites of half a second apart cost more in starts than they gave
# in spread, and grouping those of up to 1.5 s made the app folder's process
# the run's last one.
set(_VEX_SUITES_SOLAS
    test_app_full.VexcliAEAT=15.3 test_app_full.VexcliListados=7.0 test_app.CalculoSimultaneo=6.8
    test_app.ResultadosTrasParada=6.4 test_app_full.VexcliDatosFiscales=6.0
    test_maintenance.VexcliTraspasar=5.9 test_app.CalculoBloqueado=5.9 test_app.Modelo100Sumas=5.7
    test_app.IntercambioCarpeta=4.1 test_app.CalculoInterrumpido=3.8 test_maintenance.VexcliMantener=3.2
    test_screens_ui.Pantallas=2.4 test_app.Vexcli=2.3 test_online.DescargaDF=2.1
    test_results_ui.VentanaResultados=1.7 test_platform_network.ClienteHttps=1.3 test_filing.Presentar=1.3
    test_online.Companero=1.2 test_app.Modelo100Hogares=1.1 test_platform.Procesos=1.1)

# The folders whose other suites are too many for one process: some 500
# tests of the application's orders on whole households took over a minute
# on one core, and over four minutes on a loaded machine, in one test
# against its limit, which ended every parallel run alone. Their suites run
# in parts of about _VEX_PRUEBAS_POR_PARTE tests each, the suites with most
# tests first, each to the part with fewest: test_<folder>.parte<N>, a new
# suite in one of them, more tests making more parts. A process of its own
# for each suite cost more in starts (a third of a second of processor
# each) than the spread gave back.
set(_VEX_CARPETAS_EN_PARTES test_app)
set(_VEX_PRUEBAS_POR_PARTE 100)

# The seconds of each folder's other suites together, measured as the
# suites' above. With these COSTs (and the suites' above; a part's share of
# its folder's) a parallel run starts the longest tests first instead of
# ending on one of them started last. Once CTest has timed a run of its own
# (Testing/Temporary/CTestCostData.txt) it orders by those times; these
# count in a new build folder.
set(_VEX_CARPETAS_COSTE
    test_app=59.5 test_app_ui=11.1 test_filing=7.4 test_maintenance=5.5 test_app_full=5.1 test_screens=3.8
    test_screens_ui=2.9 test_online=2.1 test_reports_ui=1.9 test_calc_run=1.8 test_db=1.7 test_reports=1.7
    test_online_ui=1.4 test_results=1.0 test_records=0.8 test_datamodel=0.8 test_calc_regional=0.7
    test_maintenance_ui=0.6 test_db_ui=0.6 test_records_ui=0.5 test_filing_ui=0.4 test_platform_network=0.4
    test_calc_capital=0.4 test_platform_ui=0.3 test_platform=0.1 test_calc_income=0.1 test_calc_common=0.1
    test_results_ui=0.1 test_base=0.1)

function(vex_suites tgt fuentes)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_suites.cmake)
  set(guion ${CMAKE_CURRENT_BINARY_DIR}/${tgt}_incluir.cmake)
  list(TRANSFORM _VEX_SUITES_SOLAS REPLACE "=.*" "" OUTPUT_VARIABLE solas)
  # The script is rewritten only when its text changes; a newer script than
  # the list (other folders or costs), or a newer listing, lists the suites
  # again.
  file(GENERATE OUTPUT ${guion} CONTENT
"set(VEX_PROGRAMA \"$<TARGET_FILE:${tgt}>\")
set(VEX_NOMBRE \"${tgt}\")
set(VEX_FUENTES \"${fuentes}/\")
set(VEX_CARPETAS \"${ARGN}\")
set(VEX_SOLAS \"${solas}\")
set(VEX_EN_PARTES \"${_VEX_CARPETAS_EN_PARTES}\")
set(VEX_POR_PARTE ${_VEX_PRUEBAS_POR_PARTE})
set(VEX_COSTES \"${_VEX_SUITES_SOLAS};${_VEX_CARPETAS_COSTE}\")
set(VEX_LISTA \"${lista}\")
if(NOT EXISTS \"\${VEX_LISTA}\" OR \"\${VEX_PROGRAMA}\" IS_NEWER_THAN \"\${VEX_LISTA}\"
   OR \"${guion}\" IS_NEWER_THAN \"\${VEX_LISTA}\"
   OR \"${_VEX_SUITES_LISTAR}\" IS_NEWER_THAN \"\${VEX_LISTA}\")
  include(\"${_VEX_SUITES_LISTAR}\")
endif()
include(\"\${VEX_LISTA}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guion})
endfunction()
