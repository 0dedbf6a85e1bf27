# cmake -DPARTS=parts.svg -DOUT=dir -P ComposeSlot.cmake
#
# Composes the slot machines' symbols from the pieces in PARTS: one cell
# backdrop per skin under each of the seven symbols. Files are named as the
# machines ask for them: slot_<skin>_<symbol>, skins 794 to 796, symbols 1 to 7.

file(STRINGS "${PARTS}" lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^<[a-zA-Z]+ id=\"([^\"]+)\"")
    set("part_${CMAKE_MATCH_1}" "${line}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUT}")
set(shared gold-leaf gold-face red-face jade-face orange-face bronze-face)
foreach(skin 794 795 796)
  # The cell's backdrop takes the skin's gradient under the one name it knows.
  string(REPLACE "id=\"skin-${skin}\"" "id=\"skin\"" skin_gradient "${part_skin-${skin}}")
  foreach(symbol RANGE 1 7)
    set(defs "${skin_gradient}\n")
    foreach(piece IN LISTS shared ITEMS cell symbol-${symbol})
      if(NOT DEFINED "part_${piece}")
        message(FATAL_ERROR "no piece ${piece} in ${PARTS}")
      endif()
      string(APPEND defs "${part_${piece}}\n")
    endforeach()
    file(WRITE "${OUT}/slot_${skin}_${symbol}.svg"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" baseProfile=\"tiny\" width=\"140\" height=\"118\" viewBox=\"-70 -59 140 118\">\n"
      "<defs>\n${defs}</defs>\n<use xlink:href=\"#cell\"/>\n<use xlink:href=\"#symbol-${symbol}\"/>\n</svg>\n")
  endforeach()
endforeach()
