# cmake -DPARTS=parts.svg -DOUT=dir -P ComposeCards.cmake
#
# Composes the 52 card faces and the cover from the pieces in PARTS: a blank,
# four suits, thirteen rank figures, the ace's sun, and a robe and portrait per
# court rank. Each card file carries only the pieces it draws. Files are named
# as the game asks for them: card_<rank>_<suit> (rank 1 to 13; suit 0 spades,
# 1 clubs, 2 diamonds, 3 hearts) and card_cover.

file(STRINGS "${PARTS}" lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^<[a-zA-Z]+ id=\"([^\"]+)\"")
    set("part_${CMAKE_MATCH_1}" "${line}")
  endif()
endforeach()

set(suits spade club diamond heart)
set(ink_spade "#1A1210")
set(ink_club "#1A1210")
set(ink_diamond "#C0161A")
set(ink_heart "#C0161A")
set(robe_spade "#0B6349")
set(robe_club "#0B6349")
set(robe_diamond "#B81D18")
set(robe_heart "#B81D18")

function(write_card file pieces body)
  set(defs "")
  foreach(piece IN LISTS pieces)
    if(NOT DEFINED "part_${piece}")
      message(FATAL_ERROR "no piece ${piece} in ${PARTS}")
    endif()
    string(APPEND defs "${part_${piece}}\n")
  endforeach()
  file(WRITE "${OUT}/${file}.svg"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\" baseProfile=\"tiny\" width=\"76\" height=\"104\" viewBox=\"-38 -52 76 104\">\n"
    "<defs>\n${defs}</defs>\n${body}</svg>\n")
endfunction()

file(MAKE_DIRECTORY "${OUT}")
foreach(suit_index RANGE 3)
  list(GET suits ${suit_index} suit)
  set(ink "${ink_${suit}}")
  set(small "<use xlink:href=\"#suit-${suit}\" transform=\"translate(-23 -4) scale(0.2 0.2)\" fill=\"${ink}\"/>\n")
  foreach(rank RANGE 1 13)
    set(pieces eggshell card-blank suit-${suit} rank-${rank})
    set(body "<use xlink:href=\"#card-blank\"/>\n")
    if(rank EQUAL 1)
      list(APPEND pieces ace)
      string(APPEND body "<use xlink:href=\"#ace\"/>\n<use xlink:href=\"#suit-${suit}\" transform=\"translate(0 26) scale(0.27 0.27)\" fill=\"${ink}\"/>\n")
    elseif(rank GREATER 10)
      list(APPEND pieces robe court-${rank})
      if(rank GREATER 11)
        list(APPEND pieces gold-face)
      endif()
      string(APPEND body "<use xlink:href=\"#robe\" fill=\"${robe_${suit}}\"/>\n<use xlink:href=\"#court-${rank}\"/>\n")
    else()
      string(APPEND body "<use xlink:href=\"#suit-${suit}\" transform=\"translate(0 27) scale(0.37 0.37)\" fill=\"${ink}\"/>\n")
    endif()
    string(APPEND body "<use xlink:href=\"#rank-${rank}\" fill=\"${ink}\"/>\n${small}")
    write_card("card_${rank}_${suit_index}" "${pieces}" "${body}")
  endforeach()
endforeach()
write_card(card_cover "red-face;drum-small;lac-bird;card-back" "<use xlink:href=\"#card-back\"/>\n")
