# Unity builds: the sources of one library or test executable are compiled
# many at a time as one translation unit. Parsing Qt, the standard library
# and GoogleTest costs about as much as the code of ten test sources, so a
# group pays it once for all of them. After editing one source the whole
# group is compiled again: -DVEX_UNIDAD_FUENTES=8 makes smaller groups for a
# working build tree.
#
#   vex_unidad(<target> [VECES <n>] <sources...>)
#
# Sources of a target are grouped in name order, at most VEX_UNIDAD_FUENTES to
# a group (n times as many with VECES n), the groups of a target as even as its clashes allow. Two sources
# that define the same name at file level (a constant or a helper in an
# anonymous namespace, a struct, a macro: what starts a line at column 0)
# never share a group, nor a source that brings a name in with a
# using-declaration at file level and one that defines it or brings the same
# name in from another namespace, nor two sources whose using-directives at
# file level differ, so each source keeps its own
# file-local names; a source left alone by such a clash is named when CMake
# runs with --log-level=VERBOSE.
# A clash the scan does not see shows as a redefinition or an ambiguous name
# in a file "unity_..._cxx.cxx": re-run CMake after adding the name, or
# rename it. VEX_UNITY=OFF compiles every source on its own.

option(VEX_UNITY "Compile the sources of a target a few at a time in one translation unit" ON)
set(VEX_UNIDAD_FUENTES 32 CACHE STRING "Sources per translation unit of a unity build")

# The names a source defines at file level, as the list `out`, those it
# brings in with a using-declaration ("using a::b;"), as the list `traidos`
# (qualified, "a::b"),
# and its using-directives at file level, as the list `directivas`.
function(_vex_nombres_locales fuente out traidos directivas)
  file(STRINGS ${fuente} lineas ENCODING UTF-8 REGEX "^([A-Za-z_]|#define)")
  set(nombres "")
  set(usados "")
  set(usando "")
  foreach(l IN LISTS lineas)
    set(n "")
    if(l MATCHES "^using namespace ")
      list(APPEND usando "${l}")
    elseif(l MATCHES "^using[ \t]+([A-Za-z0-9_:]*::[A-Za-z_][A-Za-z0-9_]*)[ \t]*;")
      list(APPEND usados ${CMAKE_MATCH_1})
    elseif(l MATCHES "^#define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      set(n ${CMAKE_MATCH_1})
    elseif(l MATCHES "^#" OR l MATCHES "^(return|else|template|public|private|protected|extern|friend|typedef)[^A-Za-z0-9_]")
    elseif(l MATCHES "^(struct|class|union|enum[ \t]+class|enum)[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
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
  list(REMOVE_DUPLICATES usados)
  set(${out} "${nombres}" PARENT_SCOPE)
  set(${traidos} "${usados}" PARENT_SCOPE)
  set(${directivas} "${usando}" PARENT_SCOPE)
endfunction()

function(vex_unidad tgt)
  if(NOT VEX_UNITY)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VECES" "")
  if(NOT arg_VECES)
    set(arg_VECES 1)
  endif()
  math(EXPR tam "${VEX_UNIDAD_FUENTES} * ${arg_VECES}")
  set(fuentes "")
  foreach(f IN LISTS arg_UNPARSED_ARGUMENTS)
    if(f MATCHES "\\.cpp$")
      list(APPEND fuentes ${f})
    endif()
  endforeach()
  list(SORT fuentes)
  # A using-directive at file level reaches the sources after it: only
  # sources with the same ones share a group. The key of a source says which
  # ones it has; the room of a group is the same for every group of a key
  # (17 sources at 8 a group make groups of 6, 6 and 5, not 8, 8 and 1).
  set(claves "")
  foreach(f IN LISTS fuentes)
    _vex_nombres_locales(${f} _nombres_de_${f} _traidos_de_${f} directivas)
    string(MD5 clave "${tgt}${directivas}")
    string(SUBSTRING ${clave} 0 8 clave)
    list(APPEND claves ${clave})
    if(NOT DEFINED _total_${clave})
      set(_total_${clave} 0)
    endif()
    math(EXPR _total_${clave} "${_total_${clave}} + 1")
  endforeach()
  # Each source goes to the first group of its key with room where no other
  # source defines one of its names or brings one in, nor defines one it
  # brings in; then only groups of two or more are kept (a source alone is
  # compiled as itself).
  set(asignados "")
  set(choques "")
  foreach(f clave IN ZIP_LISTS fuentes claves)
    math(EXPR cuantos "(${_total_${clave}} + ${tam} - 1) / ${tam}")
    math(EXPR cupo "(${_total_${clave}} + ${cuantos} - 1) / ${cuantos}")
    set(nombres ${_nombres_de_${f}})
    set(traidos ${_traidos_de_${f}})
    list(TRANSFORM traidos REPLACE ".*::" "" OUTPUT_VARIABLE traidosn)
    # First a group under the even room; failing that, a new group while the
    # key has fewer than it needs; failing that, a group under the full room
    # (clashes can leave the even groups short); failing that, a new group.
    set(g "")
    set(primero "-")
    foreach(limite IN ITEMS ${cupo} nuevo ${tam})
      if(limite STREQUAL "nuevo")
        list(LENGTH _grupos_${clave} hay)
        if(hay LESS cuantos)
          break()
        endif()
        continue()
      endif()
      foreach(h IN LISTS _grupos_${clave})
        if(NOT _n_${h} LESS limite)
          continue()
        endif()
        set(choque "")
        foreach(n IN LISTS nombres)
          if(n IN_LIST _nombres_${h} OR n IN_LIST _traidosn_${h})
            set(choque ${n})
            break()
          endif()
        endforeach()
        if(choque STREQUAL "")
          # The same name brought in from another namespace clashes too.
          foreach(n q IN ZIP_LISTS traidosn traidos)
            if(n IN_LIST _nombres_${h} OR (n IN_LIST _traidosn_${h} AND NOT q IN_LIST _traidos_${h}))
              set(choque ${n})
              break()
            endif()
          endforeach()
        endif()
        if(choque STREQUAL "")
          set(g ${h})
          break()
        elseif(primero STREQUAL "-")
          set(primero ${choque})
        endif()
      endforeach()
      if(NOT g STREQUAL "")
        break()
      endif()
    endforeach()
    if(g STREQUAL "")
      list(LENGTH _grupos_${clave} i)
      set(g ${clave}_${i})
      list(APPEND _grupos_${clave} ${g})
      set(_n_${g} 0)
      set(_nombres_${g} "")
      set(_traidos_${g} "")
      set(_traidosn_${g} "")
    endif()
    math(EXPR _n_${g} "${_n_${g}} + 1")
    list(APPEND _nombres_${g} ${nombres})
    list(APPEND _traidos_${g} ${traidos})
    list(APPEND _traidosn_${g} ${traidosn})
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
