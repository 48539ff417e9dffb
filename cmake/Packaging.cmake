# The Debian package: `cpack -G DEB` in the build folder. The libraries it
# needs come from dpkg-shlibdeps; what it loads at run time without linking to
# it (the Qt platform plugins, the fonts) is named here.
set(CPACK_PACKAGE_NAME penwick)
set(CPACK_PACKAGE_VENDOR "Penwick maintainers")
set(CPACK_PACKAGE_CONTACT "Penwick maintainers <maintainers@users.noreply.c-seed-58b4ffaa.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal check register")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://penwick.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

# The long description under the summary; CPack indents it and marks the empty line.
set(CPACK_PACKAGE_DESCRIPTION "Penwick keeps one check register at a time: an opening balance followed by
the checks you write and the deposits you make, each with its number, date,
payee and amount, and the running balance after every row.

Checks and deposits can be added, edited and deleted, cleared checks marked
and the register reconciled with the bank's balance; registers are saved as
plain text files (.pwk). All amounts are decimal text added digit by digit.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, libcups2, libofx7")
# Fonts for the characters the printer font lacks (other scripts, CJK, emoji).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
