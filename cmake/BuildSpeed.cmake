# Build-time rules: unity batches, shared precompiled headers, and the
# sanitizer configuration. See README, "Build".

option(LONBRIX_UNITY "Compile each target's sources in unity batches" ON)
set(LONBRIX_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
option(LONBRIX_PCH "Precompiled standard, Qt and test headers" ON)
option(LONBRIX_SANITIZE "AddressSanitizer and UBSan; builds the libraries and the tests only" OFF)
option(LONBRIX_UI_TESTS "Build the form tests (and the form libraries they need)" ON)
# The test sources themselves are compiled without optimisation: most of
# their cost is code generation for the assertion macros, and what they test,
# the libraries, is built as shipped.
set(LONBRIX_TEST_OPT -O0 CACHE STRING "Optimisation of the test sources")

if(LONBRIX_SANITIZE)
  # -g1 after the build type's -g: line tables only, enough for the file and
  # line of a report, at about the cost of no debug information.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# The headers every target of a kind sees precompiled. A header used by a few
# files only does not belong here: each one added is parsed for every target.
set(LONBRIX_PCH_STD
    <algorithm> <array> <cstddef> <cstdint> <cstdio> <cstring> <functional> <map>
    <memory> <optional> <string> <string_view> <utility> <vector>)
set(LONBRIX_PCH_QT
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QKeyEvent> <QLabel>
    <QLineEdit> <QListWidget> <QPushButton> <QTimer> <QVBoxLayout> <QWidget>)
set(LONBRIX_PCH_TEST <gtest/gtest.h>)

# Flags every target of a kind shares (its precompiled header needs them too).
function(lonbrix_kind_options target kind)
  if(kind MATCHES "^test")
    target_compile_options(${target} PRIVATE ${LONBRIX_TEST_OPT})
  endif()
  if(LONBRIX_UNITY)
    # Inside a unity batch every source is an included file, and GCC takes a
    # test fixture in an anonymous namespace for one in a header.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# One holder target per kind compiles the precompiled header once; the targets
# of that kind reuse it. A holder must be compiled with the same flags as its
# users (a library and an executable differ in -fPIC/-fPIE), so the form tests
# have an executable holder.
function(lonbrix_pch_holder kind type)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(src ${CMAKE_BINARY_DIR}/lonbrix_pch_${kind}.cpp)
  if(NOT EXISTS ${src})
    if(type STREQUAL "exe")
      file(WRITE ${src} "int main() { return 0; }\n")
    else()
      file(WRITE ${src} "// holder of a precompiled header\n")
    endif()
  endif()
  if(type STREQUAL "exe")
    add_executable(lonbrix_pch_${kind} EXCLUDE_FROM_ALL ${src})
  else()
    add_library(lonbrix_pch_${kind} STATIC EXCLUDE_FROM_ALL ${src})
  endif()
  target_link_libraries(lonbrix_pch_${kind} PRIVATE lonbrix_flags ${ARG_LIBS})
  lonbrix_kind_options(lonbrix_pch_${kind} ${kind})
  target_precompile_headers(lonbrix_pch_${kind} PRIVATE ${ARG_HEADERS})
endfunction()

if(LONBRIX_PCH)
  lonbrix_pch_holder(logic lib HEADERS ${LONBRIX_PCH_STD})
  lonbrix_pch_holder(ui lib LIBS Qt6::Widgets Qt6::PrintSupport
                     HEADERS ${LONBRIX_PCH_STD} ${LONBRIX_PCH_QT})
endif()
# The test holders are made in tests/ (Qt's test library defines the folder
# of the target that uses it, and a precompiled header keeps that macro).

# lonbrix_fast_build(<target> <kind>): unity batches, and the precompiled
# header of <kind> (logic, ui, test, test_ui; empty for none).
function(lonbrix_fast_build target kind)
  lonbrix_kind_options(${target} "${kind}")
  if(LONBRIX_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                          UNITY_BUILD_BATCH_SIZE ${LONBRIX_UNITY_BATCH})
  endif()
  if(LONBRIX_PCH AND kind)
    target_precompile_headers(${target} REUSE_FROM lonbrix_pch_${kind})
  endif()
endfunction()

# lonbrix_no_unity(<file>...): compiles these files (paths relative to the
# calling CMakeLists.txt) on their own, outside every unity batch. Call it in
# the CMakeLists.txt whose folder creates the target: the folder's own for a
# library file, tests/CMakeLists.txt for a test file.
function(lonbrix_no_unity)
  foreach(f IN LISTS ARGN)
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${f}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
