# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB, ./run.sh --package): the programs and the desktop files under /usr, its library
# dependencies found by dpkg-shlibdeps. Installing through DESTDIR lets the install skip the cache refreshes, which
# dpkg's triggers do. Elsewhere the installed folder is what ships (on Windows with Qt's libraries added by
# windeployqt, see the README).
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tellerwerk)
set(CPACK_PACKAGE_VENDOR Brenkow)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rezeptkalkulation, Abverkäufe und Auswertung für die Gastronomie")
# The description's lines stay within the 80 columns Debian's tools show.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tellerwerk rechnet aus, was eine Speise oder ein Getränk je Portion kostet\n"
    "und kosten sollte, erfasst die Abverkäufe Tag für Tag und wertet sie Monat\n"
    "für Monat als Tabelle und Diagramm aus. Es druckt Listen, Rezepte und\n"
    "Kalkulationen und liest und schreibt CSV-Dateien.\n"
    "\n"
    "Dazu tellerwerk-cli, das die Datendateien ohne Fenster liest, ändert und\n"
    "druckt.")
set(CPACK_PACKAGE_VERSION ${TW_PACKAGE_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${TW_PACKAGE_VERSION})
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TW_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (the window does not start without one) are only recommended by libqt6gui6; the German texts
# of Qt's own dialogs and the printouts' metric fonts are welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
include(CPack)
