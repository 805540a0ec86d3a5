# The framework's common-control classes (afxcmn.h) and their tests, added to the afx
# library and its test program.

target_sources(afx PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/combo_box_ex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/header_ctrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/image_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/list_ctrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/register_classes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/spin_button_ctrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/tab_ctrl.cpp)
target_include_directories(afx PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(afx PUBLIC win_comctl)

target_sources(afx_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tests/combo_box_ex_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/image_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/list_ctrl_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/spin_button_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/tab_ctrl_test.cpp)
