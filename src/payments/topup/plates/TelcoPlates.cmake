# The telco buttons' plates, composed at configure time from one plate in each
# telco's colours, plain and chosen (a gold edge and a glow): Payment/<telco>.svg
# and Payment/<telco>_selected.svg; and the store's voucher ticket.

# Telco, the face's top and bottom.
set(telcos "viettel,#1E7F5C,#0C4E38" "mobi,#24558F,#15345A" "vina,#2A8CA0,#165866")

set(HALVEX_PAYMENT_PICTURES "")
foreach(entry IN LISTS telcos)
  string(REPLACE "," ";" parts "${entry}")
  list(GET parts 0 telco)
  list(GET parts 1 TOP)
  list(GET parts 2 BOTTOM)
  foreach(chosen IN ITEMS plain selected)
    if(chosen STREQUAL "selected")
      set(GLOW 0.18)
      set(FACE 1)
      set(EDGE "url(#gold)")
      set(EDGEWIDTH 5)
      set(file "Payment/${telco}_selected.svg")
    else()
      set(GLOW 0)
      set(FACE 0.78)
      set(EDGE "#5A3A22")
      set(EDGEWIDTH 2)
      set(file "Payment/${telco}.svg")
    endif()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/telco-plate.svg.in ${CMAKE_CURRENT_BINARY_DIR}/${file} @ONLY)
    list(APPEND HALVEX_PAYMENT_PICTURES ${CMAKE_CURRENT_BINARY_DIR}/${file})
  endforeach()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/IAP_Voucher.svg ${CMAKE_CURRENT_BINARY_DIR}/Payment/IAP_Voucher.svg COPYONLY)
list(APPEND HALVEX_PAYMENT_PICTURES ${CMAKE_CURRENT_BINARY_DIR}/Payment/IAP_Voucher.svg)
