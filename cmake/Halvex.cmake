# One static library and one QML module per folder of src/.
#
#   halvex_module(engine URI Halvex.Engine DEPENDS ... LIBS ... [EXCLUDE regex])
#
# Sources and QML files are gathered from the folder, so adding a component is
# adding its files; EXCLUDE leaves out a subfolder that builds apart. Our own code builds with warnings as errors.

set(HALVEX_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-gnu-zero-variadic-macro-arguments)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND HALVEX_WARNINGS -Wno-missing-field-initializers)
  # In a batched build a source is no longer the main file, so GCC takes a
  # coroutine's frame that holds Qt's logging macro's helper (internal to each
  # file by design) for a header's type.
  if(CMAKE_UNITY_BUILD)
    list(APPEND HALVEX_WARNINGS -Wno-subobject-linkage)
  endif()
endif()

function(halvex_warnings target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${HALVEX_WARNINGS}>)
endfunction()

function(halvex_module name)
  cmake_parse_arguments(ARG "" "URI;EXCLUDE" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  file(GLOB_RECURSE qml CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
  # Small built-in art that a module's own views need before any bundle is loaded.
  file(GLOB_RECURSE art CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} art/*.svg)
  # Subfolders keep their own art beside them, as ui/effects/art does.
  file(GLOB_RECURSE nestedArt CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */art/*.svg)
  list(APPEND art ${nestedArt})
  set(cachegen NO_CACHEGEN)
  if(HALVEX_QML_CACHEGEN)
    set(cachegen "")
  endif()
  qt_add_library(${name} STATIC)
  qt_add_qml_module(${name}
    URI ${ARG_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${cachegen}
    DEPENDENCIES QtQuick ${ARG_DEPENDS}
    SOURCES ${sources}
    QML_FILES ${qml}
    RESOURCES ${art})
  # Registration includes headers by bare name: every subfolder is on the path.
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(src IN LISTS sources)
    get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${src} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${dirs})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM halvex_pch)
  halvex_warnings(${name})
endfunction()

# Links a module library together with its QML plugin, so its types are installed.
function(halvex_link target)
  foreach(module IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${module} ${module}plugin)
  endforeach()
endfunction()

# The relative relocations of a program the player starts, packed into a bitmap that the loader
# reads in a few KiB where one entry each was 0.7 MiB read, and its pages made resident, at every
# start. The C library's loader runs such a program only if it names the library's packed-relocation
# version, which this mold does not write: then the program links with the GNU linker, which does.
include(CheckCXXSourceRuns)
function(halvex_check_packed name)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${ARGN} -Wl,-z,pack-relative-relocs)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_runs("static int value = 7; static int* pointer = &value; int main() { return *pointer == 7 ? 0 : 1; }" ${name})
endfunction()
if(MOLD)
  halvex_check_packed(HALVEX_PACKS_WITH_MOLD -fuse-ld=mold)
endif()
if(NOT HALVEX_PACKS_WITH_MOLD)
  halvex_check_packed(HALVEX_PACKS_WITH_BFD -fuse-ld=bfd)
endif()
if(HALVEX_PACKS_WITH_MOLD)
  set(HALVEX_PACKED_LINK -Wl,-z,pack-relative-relocs)
elseif(HALVEX_PACKS_WITH_BFD)
  set(HALVEX_PACKED_LINK -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
endif()
message(STATUS "Programs' relative relocations packed: ${HALVEX_PACKED_LINK}")

function(halvex_packed_relocations target)
  if(HALVEX_PACKED_LINK)
    target_link_options(${target} PRIVATE ${HALVEX_PACKED_LINK})
  endif()
endfunction()
