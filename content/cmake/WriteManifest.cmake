# cmake -DFOLDER=dir -DNAMES=a,b -P WriteManifest.cmake
# Writes FOLDER/manifest.json: bundle name -> {"file", "sha256", "size"}, in name order;
# and the same list as FOLDER/AssetBundles, the name the loading scene asks for.
string(REPLACE "," ";" names "${NAMES}")
list(SORT names)
set(json "{}")
foreach(name IN LISTS names)
  set(file "${name}.rcc")
  file(SHA256 "${FOLDER}/${file}" sha256)
  file(SIZE "${FOLDER}/${file}" size)
  string(JSON json SET "${json}" "${name}" "{\"file\": \"${file}\", \"sha256\": \"${sha256}\", \"size\": ${size}}")
endforeach()
file(WRITE "${FOLDER}/manifest.json.part" "${json}\n")
file(RENAME "${FOLDER}/manifest.json.part" "${FOLDER}/manifest.json")
file(WRITE "${FOLDER}/AssetBundles.part" "${json}\n")
file(RENAME "${FOLDER}/AssetBundles.part" "${FOLDER}/AssetBundles")
