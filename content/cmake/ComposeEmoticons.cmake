# cmake -DPARTS=parts.svg -DOUT=dir -P ComposeEmoticons.cmake
#
# Composes the chat's emoticons from the pieces in PARTS: a face, eyes,
# mouths and a few marks (tears, hearts, a vein, sleep). Each emoticon is a
# few frames emo_<name>_<n>.svg and one animation controller
# emo_<name>.controller that plays them: frames per second, whether it
# loops, and the frame sprites in playing order. Each name begins with the
# emoticon's number, two digits, so the bundle lists them in the players'
# order: the chat and the seats pick an emoticon by that number.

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

# 1. Smiles, and blinks now and then.
frame(01_cuoi 0 "${face}<use xlink:href=\"#eyes-open\"/>\n<use xlink:href=\"#mouth-smile\"/>\n${blush}")
frame(01_cuoi 1 "${face}<use xlink:href=\"#eyes-closed\"/>\n<use xlink:href=\"#mouth-smile\"/>\n${blush}")
controller(01_cuoi 5 "0;0;0;0;1")

# 2. Laughs, rocking.
set(laugh "<use xlink:href=\"#face\"/><use xlink:href=\"#eyes-happy\"/><use xlink:href=\"#mouth-grin\"/><use xlink:href=\"#blush\"/>")
frame(02_haha 0 "<g>${laugh}</g>\n")
frame(02_haha 1 "<g transform=\"translate(0 -2) rotate(-6)\">${laugh}</g>\n")
frame(02_haha 2 "<g transform=\"translate(0 -2) rotate(6)\">${laugh}</g>\n")
controller(02_haha 8 "0;1;0;2")

# 3. In love: the heart eyes beat.
frames(03_yeu "0.85;1.12" "${face}<use xlink:href=\"#heart\" transform=\"translate(-13 -8) scale(@1@ @1@)\"/>\n"
  "<use xlink:href=\"#heart\" transform=\"translate(13 -8) scale(@1@ @1@)\"/>\n<use xlink:href=\"#mouth-smile\"/>\n${blush}")
controller(03_yeu 4 "0;1")

# 4. Cries: the tears run down.
frames(04_khoc "4;11;18" "${face}<use xlink:href=\"#eyes-sad\"/>\n<use xlink:href=\"#mouth-sad\"/>\n"
  "<use xlink:href=\"#tear\" transform=\"translate(-14 @1@) scale(0.8 0.8)\"/>\n<use xlink:href=\"#tear\" transform=\"translate(14 @1@) scale(0.8 0.8)\"/>\n")
controller(04_khoc 6 "0;1;2")

# 5. Angry: red in the face, shaking, the vein throbbing.
frames(05_gian "-1.5,1;1.5,1.3" "<g transform=\"translate(@1@ 0)\"><use xlink:href=\"#face-red\"/><use xlink:href=\"#eyes-angry\"/><use xlink:href=\"#mouth-snarl\"/>"
  "<use xlink:href=\"#vein\" transform=\"translate(23 -24) scale(@2@ @2@)\"/></g>\n")
controller(05_gian 10 "0;1")

# 6. Cool: a glint runs across the glasses.
frames(06_ngau "-20;0;20" "${face}<use xlink:href=\"#glasses\"/>\n<use xlink:href=\"#mouth-smile\"/>\n"
  "<use xlink:href=\"#glint\" transform=\"translate(@1@ -8)\"/>\n")
frame(06_ngau 3 "${face}<use xlink:href=\"#glasses\"/>\n<use xlink:href=\"#mouth-smile\"/>\n")
controller(06_ngau 6 "3;3;3;0;1;2")

# 7. Astonished: the face swells and settles.
set(wow "<use xlink:href=\"#face\"/><use xlink:href=\"#eyes-wide\"/><use xlink:href=\"#mouth-o\"/>")
frame(07_ngac 0 "<g transform=\"scale(0.94 0.94)\">${wow}</g>\n")
frame(07_ngac 1 "<g transform=\"scale(1.08 1.08)\">${wow}</g>\n")
controller(07_ngac 4 "0;1")

# 8. Asleep: sleep marks rise and drift.
set(asleep "${face}<use xlink:href=\"#eyes-closed\"/>\n<use xlink:href=\"#mouth-flat\"/>\n")
frame(08_ngu 0 "${asleep}<use xlink:href=\"#sleep-z\" transform=\"translate(24 -24) scale(0.7 0.7)\"/>\n")
frame(08_ngu 1 "${asleep}<use xlink:href=\"#sleep-z\" transform=\"translate(29 -31) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#sleep-z\" transform=\"translate(22 -22) scale(0.55 0.55)\"/>\n")
frame(08_ngu 2 "${asleep}<use xlink:href=\"#sleep-z\" transform=\"translate(33 -37) scale(1.05 1.05)\"/>\n"
  "<use xlink:href=\"#sleep-z\" transform=\"translate(27 -29) scale(0.75 0.75)\"/>\n")
controller(08_ngu 3 "0;1;2")

# 9. A kiss: a small heart flies off the lips.
frames(09_hon "16,12,0.4;24,4,0.6;31,-6,0.8" "${face}<use xlink:href=\"#eyes-closed\"/>\n<use xlink:href=\"#mouth-kiss\"/>\n${blush}"
  "<use xlink:href=\"#heart\" transform=\"translate(@1@ @2@) scale(@3@ @3@)\"/>\n")
controller(09_hon 5 "0;1;2")

# 10. A wink.
frame(10_nhaymat 0 "${face}<use xlink:href=\"#eyes-open\"/>\n<use xlink:href=\"#mouth-smile\"/>\n")
frame(10_nhaymat 1 "${face}<use xlink:href=\"#eyes-wink\"/>\n<use xlink:href=\"#mouth-smirk\"/>\n${blush}")
controller(10_nhaymat 3 "0;1;1")

# 11. Sticks its tongue out, wagging it.
frames(11_leluoi "-12;12" "${face}<use xlink:href=\"#eyes-happy\"/>\n<use xlink:href=\"#mouth-open\"/>\n"
  "<use xlink:href=\"#tongue\" transform=\"rotate(@1@ 0 14)\"/>\n")
controller(11_leluoi 6 "0;1")

# 12. Sad: the head hangs.
frames(12_buon "0;4" "<g transform=\"translate(0 @1@)\"><use xlink:href=\"#face\"/><use xlink:href=\"#eyes-sad\"/><use xlink:href=\"#mouth-sad\"/></g>\n")
controller(12_buon 2 "0;1")

# 13. Frightened: pale, trembling, the teeth clenched.
frames(13_so "-1.5;1.5" "<g transform=\"translate(@1@ 0)\"><use xlink:href=\"#face-pale\"/><use xlink:href=\"#eyes-wide\"/><use xlink:href=\"#mouth-teeth\"/></g>\n")
controller(13_so 12 "0;1")

# 14. A cold sweat: the drop runs down the brow.
frames(14_toat "-26;-18;-10" "${face}<use xlink:href=\"#eyes-half\"/>\n<use xlink:href=\"#mouth-flat\"/>\n"
  "<use xlink:href=\"#sweat\" transform=\"translate(25 @1@) scale(0.8 0.8)\"/>\n")
controller(14_toat 4 "0;1;2")

# 15. Money in its eyes: the coins turn.
frames(15_tien "1;0.35;1" "${face}<use xlink:href=\"#coin\" transform=\"translate(-13 -8) scale(@1@ 1)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(13 -8) scale(@1@ 1)\"/>\n<use xlink:href=\"#mouth-grin\"/>\n")
controller(15_tien 6 "0;1;2;1")

# 16. Thinking: a question mark bobs beside it.
frames(16_nghi "-26;-30" "${face}<use xlink:href=\"#eyes-up\"/>\n<use xlink:href=\"#mouth-smirk\"/>\n"
  "<use xlink:href=\"#question\" transform=\"translate(30 @1@) scale(0.9 0.9)\"/>\n")
controller(16_nghi 3 "0;1")

# 17. Laughs to tears.
frames(17_cuoichay "-1.5,6;1.5,12" "<g transform=\"rotate(@1@)\"><use xlink:href=\"#face\"/><use xlink:href=\"#eyes-tight\"/><use xlink:href=\"#mouth-grin\"/>"
  "<use xlink:href=\"#tear\" transform=\"translate(-27 @2@) scale(0.7 0.7)\"/><use xlink:href=\"#tear\" transform=\"translate(27 @2@) scale(0.7 0.7)\"/></g>\n")
controller(17_cuoichay 8 "0;1")

# 18. Shy: the blush deepens.
frame(18_ngai 0 "${face}<use xlink:href=\"#eyes-closed\"/>\n<use xlink:href=\"#mouth-small\"/>\n${blush}")
frame(18_ngai 1 "${face}<use xlink:href=\"#eyes-closed\"/>\n<use xlink:href=\"#mouth-small\"/>\n${blush}${blush}${blush}")
controller(18_ngai 3 "0;1")

# 19. Dizzy: the eyes spin.
frames(19_chong "0;120;240" "${face}<use xlink:href=\"#spiral\" transform=\"translate(-13 -7) rotate(@1@)\"/>\n"
  "<use xlink:href=\"#spiral\" transform=\"translate(13 -7) rotate(@1@)\"/>\n<use xlink:href=\"#mouth-wave\"/>\n")
controller(19_chong 8 "0;1;2")

# 20. Lips sealed.
frames(20_im "0;-3" "${face}<g transform=\"translate(0 @1@)\"><use xlink:href=\"#eyes-open\"/></g>\n<use xlink:href=\"#mouth-zip\"/>\n")
controller(20_im 2 "0;1")

# 21. Unimpressed: the look slides aside.
frames(21_khinh "0;5" "${face}<g transform=\"translate(@1@ 0)\"><use xlink:href=\"#eyes-half\"/></g>\n<use xlink:href=\"#mouth-smirk\"/>\n")
controller(21_khinh 2 "0;1")

# 22. Star-struck: the star eyes sparkle.
frames(22_sao "0.9;1.15" "${face}<use xlink:href=\"#star\" transform=\"translate(-13 -8) scale(@1@ @1@)\"/>\n"
  "<use xlink:href=\"#star\" transform=\"translate(13 -8) scale(@1@ @1@)\"/>\n<use xlink:href=\"#mouth-grin\"/>\n")
controller(22_sao 5 "0;1")

# 23. Feeling sick: green, and swaying.
frames(23_om "-4;4" "<g transform=\"rotate(@1@)\"><use xlink:href=\"#face-green\"/><use xlink:href=\"#eyes-half\"/><use xlink:href=\"#mouth-wave\"/></g>\n")
controller(23_om 3 "0;1")

# 24. A party: confetti falls round a happy face.
frames(24_tiec "0;8;16" "${face}<use xlink:href=\"#eyes-happy\"/>\n<use xlink:href=\"#mouth-grin\"/>\n${blush}"
  "<g transform=\"translate(0 @1@)\"><use xlink:href=\"#confetti\"/></g>\n")
controller(24_tiec 6 "0;1;2")
