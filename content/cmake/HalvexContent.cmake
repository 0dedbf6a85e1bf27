# Packing content bundles: each bundle is one `rcc --binary` file, and one
# manifest lists every bundle's file, SHA-256 and size (as manifest.json and
# as AssetBundles, the manifest bundle's name on the bundle host).
#
#   halvex_bundle(prefabs/texture BASE dir... OUTPUT_DIR dir FILES a.svg b.svg OUT var)
#
# A file is named in its bundle by its path under the first BASE that holds it.
#   halvex_manifest(target OUTPUT_DIR dir BUNDLES prefabs/texture prefabs/music)
#
# Bundles are written without timestamps, so the same sources give the same
# bytes and the same hash, and players keep their cached copies.

set(HALVEX_CONTENT_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(halvex_bundle name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR;OUT" "BASE;FILES" ${ARGN})
  string(REPLACE "/" "_" stem ${name})
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/bundles/${stem}.qrc)
  set(rcc ${ARG_OUTPUT_DIR}/${name}.rcc)
  set(body "<RCC>\n  <qresource prefix=\"/\">\n")
  foreach(file IN LISTS ARG_FILES)
    set(alias "")
    foreach(base IN LISTS ARG_BASE)
      string(FIND "${file}" "${base}/" at)
      if(at EQUAL 0 AND alias STREQUAL "")
        file(RELATIVE_PATH alias "${base}" "${file}")
      endif()
    endforeach()
    if(alias STREQUAL "")
      message(FATAL_ERROR "bundle ${name}: ${file} is under none of its bases")
    endif()
    string(APPEND body "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  string(APPEND body "  </qresource>\n</RCC>\n")
  file(GENERATE OUTPUT ${qrc} CONTENT "${body}")
  get_filename_component(folder ${rcc} DIRECTORY)
  add_custom_command(OUTPUT ${rcc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND Qt6::rcc --binary --format-version 1 --compress-algo zlib -o ${rcc} ${qrc}
    DEPENDS ${ARG_FILES} ${qrc}
    COMMENT "Packing bundle ${name}"
    VERBATIM)
  set(${ARG_OUT} ${rcc} PARENT_SCOPE)
endfunction()

function(halvex_manifest target)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR" "BUNDLES" ${ARGN})
  set(rccs "")
  foreach(name IN LISTS ARG_BUNDLES)
    list(APPEND rccs ${ARG_OUTPUT_DIR}/${name}.rcc)
  endforeach()
  set(manifest ${ARG_OUTPUT_DIR}/manifest.json ${ARG_OUTPUT_DIR}/AssetBundles)
  string(REPLACE ";" "," names "${ARG_BUNDLES}")
  add_custom_command(OUTPUT ${manifest}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${ARG_OUTPUT_DIR} -DNAMES=${names} -P ${HALVEX_CONTENT_CMAKE_DIR}/WriteManifest.cmake
    DEPENDS ${rccs} ${HALVEX_CONTENT_CMAKE_DIR}/WriteManifest.cmake
    COMMENT "Writing the bundle manifest"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${manifest})
endfunction()
