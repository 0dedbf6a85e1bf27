# cmake -DPARTS=parts.svg -DTILES=tiles.txt -DOUT=dir -DICONS=dir -P ComposeLobby.cmake
#
# Composes the lobby tiles from the pieces in PARTS: six faces in two sizes,
# a glow, the bronze drum that turns behind the emblem, a sparkle, and one
# emblem per kind of game. TILES names, one line each, a lobby id, its face
# and its emblem; each gets a large tile object Ani_lobby_big_<id>.prefab
# and a small one Ani_lobby_<id>.prefab that lay the pieces out and say how
# they move, and in ICONS the same tiles standing still as single pictures,
# icon_lobby_big_<id>.svg and icon_lobby_<id>.svg. A tile carries no text:
# the lobby list writes the game's name and counters on its lower panel.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SvgParts.cmake)
svg_parts_load("${PARTS}")
file(MAKE_DIRECTORY "${OUT}")
file(MAKE_DIRECTORY "${ICONS}")

set(tile_w 294)
set(tile_h 460)
set(panel_top 344)
# The small tile: its picture above, its panel from small_panel down.
set(small_w 244)
set(small_h 222)
set(small_panel 150)

foreach(face red jade indigo plum amber teal)
  string(CONCAT face_big_${face}
    "<rect x=\"0\" y=\"6\" width=\"${tile_w}\" height=\"${tile_h}\" rx=\"20\" fill=\"#000000\" opacity=\"0.45\"/>\n"
    "<rect x=\"0\" y=\"0\" width=\"${tile_w}\" height=\"${tile_h}\" rx=\"20\" fill=\"url(#tile-${face})\"/>\n"
    "<use xlink:href=\"#lac-bird\" transform=\"translate(60 312) scale(0.5 0.5)\" fill=\"#E9B949\" opacity=\"0.18\"/>\n"
    "<use xlink:href=\"#lac-bird\" transform=\"translate(236 300) scale(-0.42 0.42)\" fill=\"#E9B949\" opacity=\"0.14\"/>\n"
    "<path d=\"M0 ${panel_top}H${tile_w}V440q0 20 -20 20H20q-20 0 -20 -20Z\" fill=\"url(#panel)\"/>\n"
    "<rect x=\"0\" y=\"343\" width=\"${tile_w}\" height=\"2\" fill=\"url(#rule)\"/>\n"
    "<rect x=\"1.25\" y=\"1.25\" width=\"291.5\" height=\"457.5\" rx=\"19\" fill=\"none\" stroke=\"url(#gold-leaf)\" stroke-width=\"2.5\"/>\n"
    "<use xlink:href=\"#corner\" transform=\"translate(9 9) scale(0.6 0.6)\"/>\n"
    "<use xlink:href=\"#corner\" transform=\"translate(285 9) scale(-0.6 0.6)\"/>\n")
  string(CONCAT face_small_${face}
    "<rect x=\"0\" y=\"5\" width=\"${small_w}\" height=\"${small_h}\" rx=\"20\" fill=\"#000000\" opacity=\"0.45\"/>\n"
    "<rect x=\"0\" y=\"0\" width=\"${small_w}\" height=\"${small_h}\" rx=\"20\" fill=\"url(#tile-${face})\"/>\n"
    "<use xlink:href=\"#lac-bird\" transform=\"translate(200 118) scale(-0.34 0.34)\" fill=\"#E9B949\" opacity=\"0.14\"/>\n"
    "<path d=\"M0 ${small_panel}H${small_w}V202q0 20 -20 20H20q-20 0 -20 -20Z\" fill=\"url(#panel)\"/>\n"
    "<rect x=\"0\" y=\"149\" width=\"${small_w}\" height=\"2\" fill=\"url(#rule)\"/>\n"
    "<rect x=\"1.25\" y=\"1.25\" width=\"241.5\" height=\"219.5\" rx=\"19\" fill=\"none\" stroke=\"url(#gold-leaf)\" stroke-width=\"2.5\"/>\n"
    "<use xlink:href=\"#corner\" transform=\"translate(8 8) scale(0.5 0.5)\"/>\n"
    "<use xlink:href=\"#corner\" transform=\"translate(236 8) scale(-0.5 0.5)\"/>\n")
  svg_write("${OUT}/tile_${face}.svg" "0 0 ${tile_w} 466" ${tile_w} 466 "${face_big_${face}}")
  svg_write("${OUT}/tile_${face}_small.svg" "0 0 ${small_w} 227" ${small_w} 227 "${face_small_${face}}")
endforeach()
string(CONCAT drum_body
  "<circle cx=\"122\" cy=\"122\" r=\"120\" fill=\"url(#bronze)\" stroke=\"#FFE9A8\" stroke-width=\"2\"/>\n"
  "<use xlink:href=\"#drum\" transform=\"translate(122 122) scale(0.58 0.58)\" fill=\"#7A2A0C\" stroke=\"#7A2A0C\"/>\n")

svg_write("${OUT}/tile_glow.svg" "0 0 292 292" 292 292 "<circle cx=\"146\" cy=\"146\" r=\"146\" fill=\"url(#glow)\"/>\n")
svg_write("${OUT}/tile_drum.svg" "0 0 244 244" 244 244 ${drum_body})
svg_write("${OUT}/tile_sparkle.svg" "-14 -14 28 28" 28 28 "<use xlink:href=\"#sparkle\" fill=\"#FFF0B8\"/>\n")

# Emblems share one canvas, drawn around its centre.
set(emblem_box "-140 -90 280 180")
string(CONCAT emblem_tien_len
  "<use xlink:href=\"#card-2-spade\" transform=\"translate(-83.5 -11) rotate(-13.5) scale(0.98 0.98)\"/>\n"
  "<use xlink:href=\"#card-2-club\" transform=\"translate(-28.1 -20) rotate(-4.5) scale(0.98 0.98)\"/>\n"
  "<use xlink:href=\"#card-2-diamond\" transform=\"translate(28.1 -20) rotate(4.5) scale(0.98 0.98)\"/>\n"
  "<use xlink:href=\"#card-2-heart\" transform=\"translate(83.5 -11) rotate(13.5) scale(0.98 0.98)\"/>\n"
  "<use xlink:href=\"#cloud\" transform=\"translate(-81 56) scale(0.66 0.66)\"/>\n"
  "<use xlink:href=\"#cloud\" transform=\"translate(81 56) scale(-0.66 0.66)\"/>\n"
  "<g transform=\"translate(0 55) scale(1.1 1.1)\"><ellipse cx=\"0\" cy=\"9\" rx=\"29\" ry=\"14\" fill=\"url(#shadow)\" opacity=\"0.8\"/>"
  "<use xlink:href=\"#chip-flat-500K\" transform=\"translate(-0.8 0)\"/><use xlink:href=\"#chip-flat-500K\" transform=\"translate(0 -5.5)\"/></g>\n")
# Sâm: a pair of twos laid over the fan of a ten-card hand.
string(CONCAT emblem_sam
  "<use xlink:href=\"#card-back\" transform=\"translate(-70 6) rotate(-22) scale(0.82 0.82)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(-36 -6) rotate(-11) scale(0.82 0.82)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(0 -10) scale(0.82 0.82)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(36 -6) rotate(11) scale(0.82 0.82)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(70 6) rotate(22) scale(0.82 0.82)\"/>\n"
  "<use xlink:href=\"#card-2-heart\" transform=\"translate(-26 22) rotate(-7)\"/>\n"
  "<use xlink:href=\"#card-2-diamond\" transform=\"translate(26 22) rotate(7)\"/>\n"
  "<use xlink:href=\"#cloud\" transform=\"translate(-98 66) scale(0.6 0.6)\"/>\n"
  "<use xlink:href=\"#cloud\" transform=\"translate(98 66) scale(-0.6 0.6)\"/>\n")
# Ba Cây: three cards face down, the middle one lifting, between two coins.
string(CONCAT emblem_ba_cay
  "<ellipse cx=\"0\" cy=\"64\" rx=\"120\" ry=\"20\" fill=\"url(#shadow)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(-62 14) rotate(-18) scale(0.92 0.92)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(62 14) rotate(18) scale(0.92 0.92)\"/>\n"
  "<use xlink:href=\"#card-2-club\" transform=\"translate(0 -6) rotate(-3)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(-108 52) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(104 56) scale(0.78 0.78)\"/>\n"
  "<use xlink:href=\"#sparkle\" transform=\"translate(40 -58)\"/>\n")
# Ba Cây gà: the same three cards over the chicken pot, a heap of coins that rides from match to match.
string(CONCAT emblem_ba_cay_ga
  "<ellipse cx=\"0\" cy=\"66\" rx=\"120\" ry=\"20\" fill=\"url(#shadow)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(-62 4) rotate(-18) scale(0.86 0.86)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(62 4) rotate(18) scale(0.86 0.86)\"/>\n"
  "<use xlink:href=\"#card-2-club\" transform=\"translate(0 -14) rotate(-3) scale(0.94 0.94)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(-34 62) scale(0.8 0.8)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(34 62) scale(0.8 0.8)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(0 66) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(-16 48) scale(0.8 0.8)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(18 46) scale(0.8 0.8)\"/>\n"
  "<use xlink:href=\"#sparkle\" transform=\"translate(52 30)\"/>\n")
# Liêng: a run of three hearts standing in a row, the pot's chips in front.
string(CONCAT emblem_lieng
  "<use xlink:href=\"#card-7-heart\" transform=\"translate(-60 -8) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#card-8-heart\" transform=\"translate(0 -14) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#card-9-heart\" transform=\"translate(60 -8) scale(0.9 0.9)\"/>\n"
  "<g transform=\"translate(-40 60) scale(1.1 1.1)\"><ellipse cx=\"0\" cy=\"9\" rx=\"29\" ry=\"14\" fill=\"url(#shadow)\" opacity=\"0.8\"/>"
  "<use xlink:href=\"#chip-flat-50K\" transform=\"translate(-0.8 0)\"/><use xlink:href=\"#chip-flat-50K\" transform=\"translate(0 -5.5)\"/>"
  "<use xlink:href=\"#chip-flat-50K\" transform=\"translate(0.8 -11)\"/></g>\n"
  "<g transform=\"translate(40 64) scale(1.1 1.1)\"><ellipse cx=\"0\" cy=\"9\" rx=\"29\" ry=\"14\" fill=\"url(#shadow)\" opacity=\"0.8\"/>"
  "<use xlink:href=\"#chip-flat-500\" transform=\"translate(-0.8 0)\"/><use xlink:href=\"#chip-flat-500\" transform=\"translate(0 -5.5)\"/></g>\n")
# Xì Dách: an ace over a card face down, as a hand of two dealt against the bank.
string(CONCAT emblem_xi_dach
  "<ellipse cx=\"0\" cy=\"62\" rx=\"110\" ry=\"20\" fill=\"url(#shadow)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(-34 2) rotate(-14)\"/>\n"
  "<g transform=\"translate(30 -2) rotate(10)\"><use xlink:href=\"#card-blank\"/>"
  "<use xlink:href=\"#suit-spade\" transform=\"translate(0 0) scale(0.56 0.56)\" fill=\"#1A1210\"/></g>\n"
  "<g transform=\"translate(-92 48)\"><use xlink:href=\"#token-red\" transform=\"scale(1.3 1.3)\"/></g>\n"
  "<g transform=\"translate(96 44)\"><use xlink:href=\"#coin\" transform=\"scale(0.85 0.85)\"/></g>\n")
foreach(kind phom mau-binh poker bau-cua xoc-dia quay-hu)
  string(REPLACE "-" "_" name ${kind})
  set(emblem_${name} "<use xlink:href=\"#emblem-${kind}\" transform=\"scale(1.3 1.3)\"/>\n")
endforeach()
string(CONCAT emblem_tai_xiu
  "<ellipse cx=\"0\" cy=\"52\" rx=\"118\" ry=\"26\" fill=\"url(#shadow)\"/>\n"
  "<use xlink:href=\"#die-6\" transform=\"translate(0 -30) rotate(6) scale(0.95 0.95)\"/>\n"
  "<use xlink:href=\"#die-5\" transform=\"translate(-58 22) rotate(-9) scale(0.95 0.95)\"/>\n"
  "<use xlink:href=\"#die-3\" transform=\"translate(58 24) rotate(11) scale(0.95 0.95)\"/>\n")
# Mini Tài Xỉu: the window's plate with its three dice, the bowl lifted off to one side.
string(CONCAT emblem_mini_tai_xiu
  "<use xlink:href=\"#plate\" transform=\"translate(-22 6) scale(0.5 0.5)\"/>\n"
  "<use xlink:href=\"#die-6\" transform=\"translate(-50 2) rotate(-14) scale(0.4 0.4)\"/>\n"
  "<use xlink:href=\"#die-4\" transform=\"translate(10 14) rotate(12) scale(0.4 0.4)\"/>\n"
  "<use xlink:href=\"#die-3\" transform=\"translate(-24 38) rotate(6) scale(0.4 0.4)\"/>\n"
  "<use xlink:href=\"#bowl\" transform=\"translate(74 -26) rotate(24) scale(0.5 0.5)\"/>\n"
  "<use xlink:href=\"#sparkle\" transform=\"translate(-96 -56)\"/>\n")
# Mini poker: a straight flush of hearts fanned over the jackpot's coins.
string(CONCAT emblem_mini_poker
  "<ellipse cx=\"0\" cy=\"62\" rx=\"120\" ry=\"20\" fill=\"url(#shadow)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(-74 8) rotate(-20) scale(0.74 0.74)\"/>\n"
  "<use xlink:href=\"#card-7-heart\" transform=\"translate(-38 -4) rotate(-10) scale(0.74 0.74)\"/>\n"
  "<use xlink:href=\"#card-8-heart\" transform=\"translate(0 -8) scale(0.74 0.74)\"/>\n"
  "<use xlink:href=\"#card-9-heart\" transform=\"translate(38 -4) rotate(10) scale(0.74 0.74)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(74 8) rotate(20) scale(0.74 0.74)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(-30 58) scale(0.8 0.8)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(30 58) scale(0.8 0.8)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(0 62) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#sparkle\" transform=\"translate(-96 -52)\"/>\n")
# Trên Dưới: one card turned up between the gold arrow up and the jade arrow down.
string(CONCAT emblem_tren_duoi
  "<ellipse cx=\"0\" cy=\"62\" rx=\"110\" ry=\"20\" fill=\"url(#shadow)\"/>\n"
  "<use xlink:href=\"#card-back\" transform=\"translate(-20 4) rotate(-8) scale(0.9 0.9)\"/>\n"
  "<use xlink:href=\"#card-2-spade\" transform=\"translate(14 0) rotate(5)\"/>\n"
  "<path d=\"M-104 -6L-78 -50L-52 -6H-68V30H-88V-6Z\" fill=\"url(#gold-face)\" stroke=\"#7A2A0C\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n"
  "<path d=\"M104 6L78 50L52 6H68V-30H88V6Z\" fill=\"url(#jade-face)\" stroke=\"#E9B949\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n"
  "<use xlink:href=\"#sparkle\" transform=\"translate(66 -58)\"/>\n")
string(CONCAT emblem_roulette
  "<ellipse cx=\"0\" cy=\"60\" rx=\"104\" ry=\"22\" fill=\"url(#shadow)\"/>\n"
  "<circle cx=\"0\" cy=\"0\" r=\"78\" fill=\"url(#red-face)\" stroke=\"url(#gold-leaf)\" stroke-width=\"6\"/>\n"
  "<circle cx=\"0\" cy=\"0\" r=\"58\" fill=\"url(#black-face)\" stroke=\"#E9B949\" stroke-width=\"2\"/>\n"
  "<use xlink:href=\"#icon-wheel\" transform=\"scale(3 3)\" fill=\"#FFE9A8\" stroke=\"#FFE9A8\"/>\n"
  "<use xlink:href=\"#token-white\" transform=\"translate(40 -52) scale(0.7 0.7)\"/>\n")
string(CONCAT emblem_lottery
  "<ellipse cx=\"0\" cy=\"56\" rx=\"112\" ry=\"22\" fill=\"url(#shadow)\"/>\n"
  "<use xlink:href=\"#token-red\" transform=\"translate(-66 18) scale(2.1 2.1)\"/>\n"
  "<use xlink:href=\"#token-white\" transform=\"translate(0 -10) scale(2.4 2.4)\"/>\n"
  "<use xlink:href=\"#token-red\" transform=\"translate(66 18) scale(2.1 2.1)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(-30 50) scale(0.8 0.8)\"/>\n"
  "<use xlink:href=\"#coin\" transform=\"translate(34 48) scale(0.7 0.7)\"/>\n")

file(STRINGS "${TILES}" tiles REGEX "^[0-9]")
set(made "")
foreach(tile IN LISTS tiles)
  string(REGEX REPLACE "[ \t]+" ";" fields "${tile}")
  list(GET fields 0 id)
  list(GET fields 1 face)
  list(GET fields 2 emblem)
  if(NOT DEFINED emblem_${emblem})
    message(FATAL_ERROR "lobby ${id}: no emblem ${emblem}")
  endif()
  if(NOT emblem IN_LIST made)
    svg_write("${OUT}/emblem_${emblem}.svg" "${emblem_box}" 280 180 "${emblem_${emblem}}")
    list(APPEND made ${emblem})
  endif()
  # Layers from the back; rect is x, y, width, height in tile pixels. The
  # drum turns (degrees a second), the emblem bobs (pixels over a period),
  # the sparkle pulses down to an opacity and back.
  file(WRITE "${OUT}/Ani_lobby_big_${id}.prefab"
    "{\n  \"size\": [${tile_w}, 466],\n  \"layers\": [\n"
    "    {\"sprite\": \"tile_${face}\", \"rect\": [0, 0, ${tile_w}, 466]},\n"
    "    {\"sprite\": \"tile_glow\", \"rect\": [1, 6, 292, 292], \"opacity\": 0.9},\n"
    "    {\"sprite\": \"tile_drum\", \"rect\": [25, 30, 244, 244], \"spin\": 9},\n"
    "    {\"sprite\": \"emblem_${emblem}\", \"rect\": [7, 158, 280, 180], \"bob\": 5, \"period\": 2.8},\n"
    "    {\"sprite\": \"tile_sparkle\", \"rect\": [226, 52, 28, 28], \"pulse\": 0.15, \"period\": 1.7},\n"
    "    {\"sprite\": \"tile_sparkle\", \"rect\": [44, 120, 20, 20], \"pulse\": 0.1, \"period\": 2.3}\n"
    "  ]\n}\n")
  file(WRITE "${OUT}/Ani_lobby_${id}.prefab"
    "{\n  \"size\": [${small_w}, 227],\n  \"layers\": [\n"
    "    {\"sprite\": \"tile_${face}_small\", \"rect\": [0, 0, ${small_w}, 227]},\n"
    "    {\"sprite\": \"tile_glow\", \"rect\": [47, -2, 150, 150], \"opacity\": 0.8},\n"
    "    {\"sprite\": \"tile_drum\", \"rect\": [62, 12, 120, 120], \"spin\": 9},\n"
    "    {\"sprite\": \"emblem_${emblem}\", \"rect\": [27, 12, 190, 122], \"bob\": 3, \"period\": 2.8},\n"
    "    {\"sprite\": \"tile_sparkle\", \"rect\": [196, 20, 20, 20], \"pulse\": 0.15, \"period\": 1.7}\n"
    "  ]\n}\n")
  # The same tiles standing still, for the sprite registry.
  svg_write("${ICONS}/icon_lobby_big_${id}.svg" "0 0 ${tile_w} 466" ${tile_w} 466
    "${face_big_${face}}"
    "<circle cx=\"147\" cy=\"152\" r=\"146\" fill=\"url(#glow)\" opacity=\"0.9\"/>\n"
    "<g transform=\"translate(25 30)\">${drum_body}</g>\n"
    "<g transform=\"translate(147 248)\">${emblem_${emblem}}</g>\n")
  svg_write("${ICONS}/icon_lobby_${id}.svg" "0 0 ${small_w} 227" ${small_w} 227
    "${face_small_${face}}"
    "<circle cx=\"122\" cy=\"73\" r=\"75\" fill=\"url(#glow)\" opacity=\"0.8\"/>\n"
    "<g transform=\"translate(62 12) scale(0.4918 0.4918)\">${drum_body}</g>\n"
    "<g transform=\"translate(122 73) scale(0.6786 0.6786)\">${emblem_${emblem}}</g>\n")
endforeach()
