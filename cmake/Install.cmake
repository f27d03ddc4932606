# The installed game: one relocatable folder that the program finds everything in, relative to
# itself (game/scenes/GameScenes.cpp):
#   DIR/stormfang
#   DIR/assets/atlas      atlas pages (WebP) and their index
#   DIR/assets/Sound      effects and music (Ogg Vorbis) and their manifest, which start-up checks
#   DIR/assets/fonts      the bundled fonts and their licences
#   DIR/content           the authored tables
# Review sheets, previews and the generators' stamps stay in the build.
# `cmake --install build --prefix DIR --strip` makes it; `cpack --config build/CPackConfig.cmake`
# (or the `package` target) packs the same folder as a .tar.gz.
install(TARGETS stormfang RUNTIME DESTINATION .)
install(DIRECTORY ${SF_ASSET_DIR}/atlas DESTINATION assets FILES_MATCHING PATTERN "*.webp" PATTERN "index.json")
install(DIRECTORY ${SF_ASSET_DIR}/Sound DESTINATION assets FILES_MATCHING PATTERN "*.ogg" PATTERN "manifest.json")
install(DIRECTORY ${SF_ASSET_DIR}/fonts DESTINATION assets FILES_MATCHING PATTERN "*.ttf" PATTERN "*.copyright")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION content FILES_MATCHING PATTERN "*.json")

set(CPACK_PACKAGE_NAME stormfang)
set(CPACK_PACKAGE_VENDOR Stormfang)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Stormfang: buildings fall, the hero smashes them floor by floor")
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_FILE_NAME stormfang-${CPACK_PACKAGE_VERSION}-${CMAKE_SYSTEM_NAME})
include(CPack)
