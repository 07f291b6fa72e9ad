# Shared build rules: one flags target, and one rule that turns a folder into a
# Qt-free logic library plus a "<folder>_ui" library of forms (files under ui/).

add_library(lonbrix_flags INTERFACE)
target_compile_options(lonbrix_flags INTERFACE -Wall -Wextra -Winvalid-pch)
target_include_directories(lonbrix_flags INTERFACE ${PROJECT_SOURCE_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/BuildSpeed.cmake)

set_property(GLOBAL PROPERTY LONBRIX_LOGIC_LIBS "")
set_property(GLOBAL PROPERTY LONBRIX_LOGIC_DIRS "")

# lonbrix_subsystem(<name> [DEPS logic libs...] [LIBS extra non-Qt libs...]
#                   [UI_DEPS ui libs...] [UI_LIBS extra libs for the forms...])
function(lonbrix_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS;UI_DEPS;UI_LIBS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(logic_sources "")
  set(ui_sources "")
  foreach(src IN LISTS all_sources)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    if(rel MATCHES "^ui/")
      list(APPEND ui_sources ${src})
    else()
      list(APPEND logic_sources ${src})
    endif()
  endforeach()

  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// placeholder translation unit\n")
  endif()

  add_library(${name} STATIC ${logic_sources} ${stub})
  target_link_libraries(${name} PUBLIC lonbrix_flags ${ARG_DEPS} ${ARG_LIBS})
  lonbrix_fast_build(${name} logic)
  set_property(GLOBAL APPEND PROPERTY LONBRIX_LOGIC_LIBS ${name})
  set_property(GLOBAL APPEND PROPERTY LONBRIX_LOGIC_DIRS ${CMAKE_CURRENT_SOURCE_DIR})

  add_library(${name}_ui STATIC ${ui_sources} ${stub})
  set_target_properties(${name}_ui PROPERTIES AUTOMOC ON)
  target_link_libraries(${name}_ui PUBLIC ${name} ${ARG_UI_DEPS} ${ARG_UI_LIBS}
                        Qt6::Widgets Qt6::PrintSupport)
  lonbrix_fast_build(${name}_ui ui)
  if(NOT LONBRIX_UI_TESTS)
    # Built only where something needs it (the program is not built then).
    set_target_properties(${name}_ui PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# A logic library must never reach Qt, directly or through another library.
function(lonbrix_check_logic_libraries)
  get_property(libs GLOBAL PROPERTY LONBRIX_LOGIC_LIBS)
  foreach(lib IN LISTS libs)
    set(queue ${lib})
    set(seen "")
    while(queue)
      list(POP_FRONT queue cur)
      if(cur IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${cur})
      if(cur MATCHES "^Qt" OR cur MATCHES "_ui$")
        message(FATAL_ERROR "Logic library '${lib}' links '${cur}': logic must stay Qt-free")
      endif()
      if(TARGET ${cur})
        get_target_property(deps ${cur} INTERFACE_LINK_LIBRARIES)
        get_target_property(deps2 ${cur} LINK_LIBRARIES)
        foreach(d IN LISTS deps deps2)
          if(d AND NOT d MATCHES "NOTFOUND")
            list(APPEND queue ${d})
          endif()
        endforeach()
      endif()
    endwhile()
  endforeach()
endfunction()
