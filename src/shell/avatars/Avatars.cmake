# The 32 built-in avatars, composed at configure time from one face and four
# kinds of headwear, each in eight palettes: Resources_avatar/avatar_<n>.svg.

# Backdrop, its light, robe, headwear, headwear accent, skin.
set(palettes
  "#5FA8A6,#BDE3E0,#1F3F7E,#1F3F7E,#7C9CD8,#F5CFA0"
  "#C98E3C,#F3D79C,#A31A15,#7A1210,#E9B949,#EBC08E"
  "#6E9E5C,#C9E3B5,#0A5E45,#064532,#5CF0B0,#F5CFA0"
  "#C8786A,#F4C6B8,#5B2A86,#3F1D60,#B48FE0,#EBC08E"
  "#5E84B8,#C3D6F0,#2A1A16,#1E0A08,#E9B949,#F5CFA0"
  "#C9A227,#F8E38E,#C0161A,#8A1010,#F5BC32,#EBC08E"
  "#8C7AB8,#D9CEF0,#24558F,#173A66,#9CC2F0,#F5CFA0"
  "#B9703A,#F0C29E,#7A4A1A,#4A2A0A,#E9B949,#EBC08E")

# Khăn đóng: the folded scholar's turban.
set(head_0 [=[<path d="M-18 -5L-19 -21Q0 -32 19 -21L18 -5Q8 -8 0 -14Q-8 -8 -18 -5Z" fill="@HAT@"/><path d="M-18 -11Q-6 -14 8 -23M18 -11Q9 -13 3 -17M-18 -17Q-9 -19 0 -25" fill="none" stroke="@ACCENT@" stroke-width="1.1"/>]=])
set(behind_0 "")
set(lips_0 "#B4553C")
# Nón lá: the conical leaf hat over a fringe of hair.
set(head_1 [=[<path d="M-16 -4Q-17 -16 0 -17Q17 -16 16 -4Q8 -11 0 -11Q-8 -11 -16 -4Z" fill="#2A1810"/><path d="M-36 -12L0 -44L36 -12Q0 -5 -36 -12Z" fill="#E8C77A" stroke="#A86E1A" stroke-width="1.2"/><path d="M-24 -22L0 -44M-12 -27L0 -44M12 -27L0 -44M24 -22L0 -44" fill="none" stroke="#B97E20" stroke-width="0.9"/><path d="M-36 -12Q0 -5 36 -12" fill="none" stroke="@HAT@" stroke-width="2.2"/>]=])
set(behind_1 "")
set(lips_1 "#B4553C")
# Búi tóc: hair drawn back into a bun with a gold pin.
set(head_2 [=[<path d="M-16.5 4Q-19 -21 0 -21Q19 -21 16.5 4Q14 -9 0 -12Q-14 -9 -16.5 4Z" fill="#2A1810"/><circle cx="0" cy="-24" r="7" fill="#2A1810"/><path d="M-10 -26L10 -22" fill="none" stroke="#E9B949" stroke-width="1.6"/><circle cx="10" cy="-22" r="1.8" fill="@ACCENT@"/>]=])
set(behind_2 [=[<path d="M-17 -4Q-21 14 -14 24H14Q21 14 17 -4Z" fill="#2A1810"/>]=])
set(lips_2 "#C8433A")
# Khăn vấn: the wound headscarf over long hair.
set(head_3 [=[<path d="M-19 -6Q-21 -24 0 -27Q21 -24 19 -6Q10 -14 0 -14Q-10 -14 -19 -6Z" fill="@HAT@"/><path d="M-17 -12Q0 -22 17 -12M-15 -18Q0 -27 15 -18" fill="none" stroke="@ACCENT@" stroke-width="1.1"/>]=])
set(behind_3 [=[<path d="M-17 -2Q-22 18 -16 28H16Q22 18 17 -2Z" fill="#2A1810"/>]=])
set(lips_3 "#C8433A")

set(HALVEX_AVATARS "")
foreach(number RANGE 1 32)
  math(EXPR index "${number} - 1")
  math(EXPR style "${index} % 4")
  math(EXPR palette "${index} / 4")
  list(GET palettes ${palette} colours)
  string(REPLACE "," ";" colours "${colours}")
  list(GET colours 0 BACKDROP)
  list(GET colours 1 LIGHT)
  list(GET colours 2 ROBE)
  list(GET colours 3 HAT)
  list(GET colours 4 ACCENT)
  list(GET colours 5 SKIN)
  if(SKIN STREQUAL "#F5CFA0")
    set(NECK "#DDA874")
  else()
    set(NECK "#D29A64")
  endif()
  string(CONFIGURE "${head_${style}}" HEAD @ONLY)
  set(BEHIND "${behind_${style}}")
  set(LIPS "${lips_${style}}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/Resources_avatar/avatar_${number}.svg)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/avatar.svg.in ${out} @ONLY)
  list(APPEND HALVEX_AVATARS ${out})
endforeach()
