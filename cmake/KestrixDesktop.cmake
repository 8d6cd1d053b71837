# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the desktop knows Kestrix: used by the install rules, the program itself and the tests.

# The name of the menu entry, the icon and the software-centre entry, in reverse order of the web page's domain.
set(KESTRIX_APP_ID example.kestrix.Kestrix)
# The date of the version in the top CMakeLists.txt; the two change together.
set(KESTRIX_RELEASE_DATE 2026-12-17)
# Where the Debian package puts everything: its program file is /usr/bin/Kestrix.
set(KESTRIX_PACKAGE_PREFIX /usr)
# The icon theme's usual sizes.
set(KESTRIX_ICON_SIZES 16 22 24 32 48 64 128 256)
# The file types "Open with" offers Kestrix for: everything the built-in profiles take as input (video,
# audio, pictures) and everything they write. Canonical names of the shared MIME database.
set(KESTRIX_MIME_TYPES
    video/mp4 video/mpeg video/mp2t video/quicktime video/x-matroska video/webm video/x-msvideo video/x-flv
    video/x-ms-wmv video/3gpp video/ogg video/dv
    audio/mpeg audio/x-wav audio/flac audio/ogg audio/x-vorbis+ogg audio/x-opus+ogg audio/aac audio/mp4
    audio/x-ms-wma audio/ac3 audio/x-aiff audio/webm audio/x-matroska
    image/jpeg image/png image/bmp image/gif image/tiff image/webp)
