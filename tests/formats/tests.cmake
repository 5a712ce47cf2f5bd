quillary_add_test(test_rtf test_rtf.cpp documentsummary.cpp documentsummary.h)
target_link_libraries(test_rtf PRIVATE quillary_formats)
