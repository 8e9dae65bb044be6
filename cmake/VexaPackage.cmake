# The installed package: the CMake package (find_package(VexaPatternTools CONFIG)), the
# pkg-config file and the Debian package that CPack builds from the same install rules.
include(CMakePackageConfigHelpers)
set(VEXA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VexaPatternTools)
install(EXPORT VexaPatternToolsTargets NAMESPACE Vexa:: DESTINATION ${VEXA_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VexaPatternToolsConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/VexaPatternToolsConfig.cmake
                              INSTALL_DESTINATION ${VEXA_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VexaPatternToolsConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VexaPatternToolsConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/VexaPatternToolsConfigVersion.cmake
        DESTINATION ${VEXA_CMAKE_DIR})

file(RELATIVE_PATH VEXA_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexa-pattern-tools.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/vexa-pattern-tools.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vexa-pattern-tools.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexa-pattern-tools)
set(CPACK_PACKAGE_CONTACT "VexaPatternTools developers <dev@vexa.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pattern-making tools for garment CAD: libraries, headers and the vexa host")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# The runtime dependencies come from the binaries; the headers need nlohmann-json and Clipper
# (the seam allowance's union names its paths), and the exchange archive
# (libvexa_exchange.a) links the DXF library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "nlohmann-json3-dev, libpolyclipping-dev, libdxflib-dev")
include(CPack)
