# Where `cmake --install` puts Penwick, after the freedesktop and Debian
# conventions; the desktop entry, the metainfo, the MIME type and the icons
# share one application id.
include(GNUInstallDirs)

set(PENWICK_APP_ID org.penwick.penwick)
set(data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS penwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data}/${PENWICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/${PENWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/${PENWICK_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 32 48 64 128 256)
  install(FILES ${data}/icons/${size}x${size}/${PENWICK_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${data}/icons/scalable/${PENWICK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog are installed compressed, reproducibly
# (no name, no time stamp).
set(man_gz ${PROJECT_BINARY_DIR}/penwick.1.gz)
set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${man_gz}
  COMMAND gzip -9nc ${data}/penwick.1 > ${man_gz}
  DEPENDS ${data}/penwick.1 VERBATIM)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${data}/changelog > ${changelog_gz}
  DEPENDS ${data}/changelog VERBATIM)
add_custom_target(penwick_compressed_docs ALL DEPENDS ${man_gz} ${changelog_gz})
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's name in lower case, as Debian names the folder; the README
# keeps its pictures beside it.
set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/penwick)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${data}/copyright ${changelog_gz}
        DESTINATION ${docdir})
install(FILES ${PROJECT_SOURCE_DIR}/docs/main-window.png
              ${PROJECT_SOURCE_DIR}/docs/row-cursor.png
              ${PROJECT_SOURCE_DIR}/docs/printed-register.png
              ${PROJECT_SOURCE_DIR}/docs/abort-dialog.png
              ${PROJECT_SOURCE_DIR}/docs/balance-chart.png
        DESTINATION ${docdir}/docs)
