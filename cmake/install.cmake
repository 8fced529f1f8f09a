install(TARGETS haulton RUNTIME DESTINATION bin)
install(DIRECTORY data ${PROJECT_BINARY_DIR}/sounds DESTINATION share/haulton)
install(FILES packaging/haulton.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the program by its full path, and the prefix is known only while installing.
install(CODE "get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file([[${PROJECT_SOURCE_DIR}/packaging/haulton.desktop.in]] [[${PROJECT_BINARY_DIR}/haulton.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/haulton.desktop DESTINATION share/applications)
