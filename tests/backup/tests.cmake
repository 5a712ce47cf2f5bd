# Backups need no window: the test links the backup library alone.
add_executable(test_backup ${CMAKE_CURRENT_LIST_DIR}/test_backup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../project/projectfixture.h)
# QuaZip (found by formats/, global) and zlib directly: the hostile
# archives are made as another program would make them.
find_package(ZLIB REQUIRED)
target_link_libraries(test_backup PRIVATE quillary_backup quillary_formats Qt6::Test Qt6::Gui
  QuaZip::QuaZip ZLIB::ZLIB)
add_test(NAME test_backup COMMAND test_backup)
set_tests_properties(test_backup PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8" TIMEOUT 300)
