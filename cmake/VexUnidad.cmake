# Unity builds: the sources of one library or test executable are compiled a
# few at a time as one translation unit. Most of the cost of a translation
# unit is parsing Qt, the standard library and GoogleTest, so compiling a
# dozen sources at once costs little more than one.
#
#   vex_unidad(<target> <sources...>)
#
# Sources of a target are grouped in name order, at most VEX_UNIDAD_FUENTES to
# a group. Two sources that define the same name at file level (a constant or
# a helper in an anonymous namespace, a struct, a macro: what starts a line at
# column 0) never share a group, nor two sources whose using-directives at
# file level differ, so each source keeps its own file-local names; a source
# left alone by such a clash is named when CMake runs with --log-level=VERBOSE.
# A clash the scan does not see shows as a redefinition or an ambiguous name
# in a file "unity_..._cxx.cxx": re-run CMake after adding the name, or
# rename it. VEX_UNITY=OFF compiles every source on its own.

option(VEX_UNITY "Compile the sources of a folder a few at a time in one translation unit" ON)
set(VEX_UNIDAD_FUENTES 8 CACHE STRING "Sources per translation unit of a unity build")

# The names a source defines at file level, as the list `out`.
function(_vex_nombres_locales fuente out)
  file(STRINGS ${fuente} lineas ENCODING UTF-8 REGEX "^([A-Za-z_]|#define)")
  set(nombres "")
  foreach(l IN LISTS lineas)
    set(n "")
    if(l MATCHES "^#define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      set(n ${CMAKE_MATCH_1})
    elseif(l MATCHES "^#" OR l MATCHES "^(return|else|template|public|private|protected|extern|friend|typedef)[^A-Za-z0-9_]")
    elseif(l MATCHES "^(struct|class|union|enum|enum[ \t]+class)[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      set(n ${CMAKE_MATCH_2})
    elseif(l MATCHES "^(using|namespace)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
      set(n ${CMAKE_MATCH_2})
    elseif(l MATCHES "^(using|namespace)[^A-Za-z0-9_]")
    else()
      # A declaration: the name is the last word before the first "(", "=",
      # "[" or "{", when a type comes before it and it is not qualified.
      string(REGEX MATCH "^[^(={]*" antes "${l}")
      string(FIND "${antes}" "[" corchete)
      if(corchete GREATER -1)
        string(SUBSTRING "${antes}" 0 ${corchete} antes)
      endif()
      if(antes MATCHES "[^ \t][ \t*&]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
        set(n ${CMAKE_MATCH_1})
      endif()
    endif()
    if(NOT n STREQUAL "")
      list(APPEND nombres ${n})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES nombres)
  set(${out} "${nombres}" PARENT_SCOPE)
endfunction()

function(vex_unidad tgt)
  if(NOT VEX_UNITY)
    return()
  endif()
  set(fuentes ${ARGN})
  list(FILTER fuentes INCLUDE REGEX "\\.cpp$")
  list(SORT fuentes)
  # Each source goes to the first group with room and none of its names;
  # then only groups of two or more are kept (a source alone is compiled as
  # itself).
  set(grupos "")
  set(asignados "")
  set(choques "")
  foreach(f IN LISTS fuentes)
    # A using-directive at file level reaches the sources after it: only
    # sources with the same ones share a group.
    file(STRINGS ${f} directivas REGEX "^using namespace ")
    string(MD5 clave "${tgt}${directivas}")
    string(SUBSTRING ${clave} 0 8 clave)
    _vex_nombres_locales(${f} nombres)
    set(i 0)
    set(primero "-")
    while(TRUE)
      set(g ${clave}_${i})
      if(NOT g IN_LIST grupos)
        list(APPEND grupos ${g})
        set(_n_${g} 0)
        set(_nombres_${g} "")
      endif()
      set(choca OFF)
      foreach(n IN LISTS nombres)
        if(n IN_LIST _nombres_${g})
          set(choca ON)
          if(primero STREQUAL "-")
            set(primero ${n})
          endif()
          break()
        endif()
      endforeach()
      if(NOT choca AND _n_${g} LESS VEX_UNIDAD_FUENTES)
        break()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    math(EXPR _n_${g} "${_n_${g}} + 1")
    list(APPEND _nombres_${g} ${nombres})
    list(APPEND asignados ${g})
    list(APPEND choques ${primero})
  endforeach()
  foreach(f g n IN ZIP_LISTS fuentes asignados choques)
    if(_n_${g} GREATER 1)
      set_source_files_properties(${f} TARGET_DIRECTORY ${tgt} PROPERTIES UNITY_GROUP ${g})
    elseif(NOT n STREQUAL "-")
      message(VERBOSE "${f} se compila sola: otra fuente de ${tgt} también define ${n}")
    endif()
  endforeach()
  set_target_properties(${tgt} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
