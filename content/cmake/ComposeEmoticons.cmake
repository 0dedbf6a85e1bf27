# cmake -DPARTS=parts.svg -DOUT=dir -P ComposeEmoticons.cmake
#
# Composes the chat's emoticons from the pieces in PARTS: a face, eyes,
# mouths and a few marks (tears, hearts, a vein, sleep). Each emoticon is a
# few frames emo_<name>_<n>.svg and one animation controller
# emo_<name>.controller that plays them: frames per second, whether it
# loops, and the frame sprites in playing order.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SvgParts.cmake)
svg_parts_load("${PARTS}")
file(MAKE_DIRECTORY "${OUT}")

function(frame name index)
  svg_write("${OUT}/emo_${name}_${index}.svg" "-44 -44 88 88" 88 88 ${ARGN})
endfunction()

function(controller name fps order)
  set(frames "")
  foreach(index IN LISTS order)
    list(APPEND frames "\"emo_${name}_${index}\"")
  endforeach()
  list(JOIN frames ", " frames)
  file(WRITE "${OUT}/emo_${name}.controller" "{\"fps\": ${fps}, \"loop\": true, \"frames\": [${frames}]}\n")
endfunction()

# One frame a value: the comma-separated parts of each of `values` replace
# @1@, @2@ … in the frame's text.
function(frames name values)
  string(JOIN "" body ${ARGN})
  set(index 0)
  foreach(value IN LISTS values)
    string(REPLACE "," ";" parts "${value}")
    set(text "${body}")
    set(n 1)
    foreach(part IN LISTS parts)
      string(REPLACE "@${n}@" "${part}" text "${text}")
      math(EXPR n "${n} + 1")
    endforeach()
    frame(${name} ${index} "${text}")
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

set(face "<use xlink:href=\"#face\"/>\n")
set(blush "<use xlink:href=\"#blush\"/>\n")

# Smiles, and blinks now and then.
frame(cuoi 0 "${face}<use xlink:href=\"#eyes-open\"/>\n<use xlink:href=\"#mouth-smile\"/>\n${blush}")
frame(cuoi 1 "${face}<use xlink:href=\"#eyes-closed\"/>\n<use xlink:href=\"#mouth-smile\"/>\n${blush}")
controller(cuoi 5 "0;0;0;0;1")

# Laughs, rocking.
set(laugh "<use xlink:href=\"#face\"/><use xlink:href=\"#eyes-happy\"/><use xlink:href=\"#mouth-grin\"/><use xlink:href=\"#blush\"/>")
frame(haha 0 "<g>${laugh}</g>\n")
frame(haha 1 "<g transform=\"translate(0 -2) rotate(-6)\">${laugh}</g>\n")
frame(haha 2 "<g transform=\"translate(0 -2) rotate(6)\">${laugh}</g>\n")
controller(haha 8 "0;1;0;2")

# In love: the heart eyes beat.
frames(yeu "0.85;1.12" "${face}<use xlink:href=\"#heart\" transform=\"translate(-13 -8) scale(@1@ @1@)\"/>\n"
  "<use xlink:href=\"#heart\" transform=\"translate(13 -8) scale(@1@ @1@)\"/>\n<use xlink:href=\"#mouth-smile\"/>\n${blush}")
controller(yeu 4 "0;1")

# Cries: the tears run down.
frames(khoc "4;11;18" "${face}<use xlink:href=\"#eyes-sad\"/>\n<use xlink:href=\"#mouth-sad\"/>\n"
  "<use xlink:href=\"#tear\" transform=\"translate(-14 @1@) scale(0.8 0.8)\"/>\n<use xlink:href=\"#tear\" transform=\"translate(14 @1@) scale(0.8 0.8)\"/>\n")
controller(khoc 6 "0;1;2")

# Angry: red in the face, shaking, the vein throbbing.
frames(gian "-1.5,1;1.5,1.3" "<g transform=\"translate(@1@ 0)\"><use xlink:href=\"#face-red\"/><use xlink:href=\"#eyes-angry\"/><use xlink:href=\"#mouth-snarl\"/>"
  "<use xlink:href=\"#vein\" transform=\"translate(23 -24) scale(@2@ @2@)\"/></g>\n")
controller(gian 10 "0;1")

# Cool: a glint runs across the glasses.
frames(ngau "-20;0;20" "${face}<use xlink:href=\"#glasses\"/>\n<use xlink:href=\"#mouth-smile\"/>\n"
  "<use xlink:href=\"#glint\" transform=\"translate(@1@ -8)\"/>\n")
frame(ngau 3 "${face}<use xlink:href=\"#glasses\"/>\n<use xlink:href=\"#mouth-smile\"/>\n")
controller(ngau 6 "3;3;3;0;1;2")

# Astonished: the face swells and settles.
set(wow "<use xlink:href=\"#face\"/><use xlink:href=\"#eyes-wide\"/><use xlink:href=\"#mouth-o\"/>")
frame(ngac 0 "<g transform=\"scale(0.94 0.94)\">${wow}</g>\n")
frame(ngac 1 "<g transform=\"scale(1.08 1.08)\">${wow}</g>\n")
controller(ngac 4 "0;1")

# Asleep: sleep marks rise and drift.
set(asleep "${face}<use xlink:href=\"#eyes-closed\"/>\n<use xlink:href=\"#mouth-flat\"/>\n")
frame(ngu 0 "${asleep}<use xlink:href=\"#sleep-z\" transform=\"translate(24 -24) scale(0.7 0.7)\"/>\n")
frame(ngu 1 "${asleep}<use xlink:href=\"#sleep-z\" transform=\"translate(29 -31) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#sleep-z\" transform=\"translate(22 -22) scale(0.55 0.55)\"/>\n")
frame(ngu 2 "${asleep}<use xlink:href=\"#sleep-z\" transform=\"translate(33 -37) scale(1.05 1.05)\"/>\n"
  "<use xlink:href=\"#sleep-z\" transform=\"translate(27 -29) scale(0.75 0.75)\"/>\n")
controller(ngu 3 "0;1;2")
