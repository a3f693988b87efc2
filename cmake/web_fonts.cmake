# The fonts of the browser build: the files the library opens on the native
# build (the TrueType faces of the font table, platform/os/std_font_lookup.cpp;
# the Hershey fonts of graphics/text/stroke_faces.cpp; the console fonts of
# graphics/text/rom_font.cpp), packed into one data file that the page loads
# before the program and puts at the paths the native build reads them from.
# The TrueType faces keep only the glyphs of the characters the text service
# draws (code page 1252), their outlines, metrics and hinting unchanged
# (cmake/web_fonts_cut.py); the licences of all come along
# (tarnwick-fonts.txt).
#   target tw_web_fonts: ${TW_WEB_FONTS_DIR}/tarnwick-fonts.data, .js, .txt
# Debian's python first: the faces are cut with its fontTools.
find_program(TW_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TW_FONT_PYTHON python3)
execute_process(COMMAND ${TW_FONT_PYTHON} -c "import fontTools.subset"
  RESULT_VARIABLE tw_no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(tw_no_fonttools)
  message(FATAL_ERROR "the browser build cuts its fonts with fontTools (Debian's python3-fonttools)")
endif()
find_program(TW_FILE_PACKAGER file_packager PATHS /usr/share/emscripten/tools NO_DEFAULT_PATH)
if(NOT TW_FILE_PACKAGER)
  message(FATAL_ERROR "emscripten's file_packager is missing (/usr/share/emscripten/tools)")
endif()

# The face table's files (platform/os/font_table.h) but its last resort
# (DejaVu Sans Mono, never reached while the families before it are here);
# a face the table no longer names stops the build.
set(tw_web_truetype
  LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSans-Italic.ttf
  LiberationSans-BoldItalic.ttf
  LiberationSerif-Regular.ttf LiberationSerif-Bold.ttf LiberationSerif-Italic.ttf
  LiberationSerif-BoldItalic.ttf
  LiberationMono-Regular.ttf LiberationMono-Bold.ttf LiberationMono-Italic.ttf
  LiberationMono-BoldItalic.ttf
  DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf
  Z003-MediumItalic.otf)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/os/font_table.h
  ${PROJECT_SOURCE_DIR}/graphics/text/stroke_faces.cpp)
file(READ ${PROJECT_SOURCE_DIR}/platform/os/font_table.h tw_table)
foreach(name ${tw_web_truetype})
  string(FIND "${tw_table}" "\"${name}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name} is not in platform/os/font_table.h: mend cmake/web_fonts.cmake")
  endif()
endforeach()
# The Hershey fonts the stroked fonts are read from, as their table names them.
file(STRINGS ${PROJECT_SOURCE_DIR}/graphics/text/stroke_faces.cpp tw_lines REGEX "\\.jhf\"")
set(tw_web_hershey)
foreach(line ${tw_lines})
  if(line MATCHES "\"([A-Za-z0-9_]+)\\.jhf\"")
    list(APPEND tw_web_hershey ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT tw_web_hershey)
  message(FATAL_ERROR "no Hershey fonts found in graphics/text/stroke_faces.cpp")
endif()
# The console fonts of rom_font.cpp at its three heights.
set(tw_web_console Uni2-VGA8 Uni2-VGA14 Uni2-VGA16 FullGreek-VGA8 FullGreek-VGA14
  FullGreek-VGA16)

# Each file where the native build's look-up finds it: the first folder of
# TW_FONT_DIRS that has it.
set(tw_web_font_files)
foreach(name ${tw_web_truetype})
  set(found)
  foreach(dir ${TW_FONT_DIRS})
    if(NOT found AND EXISTS ${dir}/${name})
      set(found ${dir}/${name})
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${name} is in none of TW_FONT_DIRS (${TW_FONT_DIRS}): "
      "install scripts/packages/text.txt")
  endif()
  list(APPEND tw_web_font_files ${found})
endforeach()
foreach(name ${tw_web_hershey})
  list(APPEND tw_web_font_files ${TW_HERSHEY_FONT_DIR}/${name}.jhf)
endforeach()
foreach(name ${tw_web_console})
  list(APPEND tw_web_font_files ${TW_CONSOLE_FONT_DIR}/${name}.psf.gz)
endforeach()
foreach(f ${tw_web_font_files})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: install scripts/packages/text.txt")
  endif()
endforeach()

# The Debian packages of those files (scripts/packages/text.txt).
set(tw_licences)
foreach(p fonts-liberation2 fonts-dejavu-core fonts-urw-base35 hershey-fonts-data
    console-setup-linux)
  list(APPEND tw_licences /usr/share/doc/${p}/copyright)
endforeach()
list(JOIN tw_licences "|" tw_licences)

set(TW_WEB_FONTS_DIR ${PROJECT_BINARY_DIR}/fonts CACHE INTERNAL "")
list(JOIN tw_web_font_files "|" tw_files)
add_custom_command(
  OUTPUT ${TW_WEB_FONTS_DIR}/tarnwick-fonts.data ${TW_WEB_FONTS_DIR}/tarnwick-fonts.js
    ${TW_WEB_FONTS_DIR}/tarnwick-fonts.txt
  COMMAND ${CMAKE_COMMAND} -DOUT=${TW_WEB_FONTS_DIR} "-DFILES=${tw_files}"
    -DPYTHON=${TW_FONT_PYTHON} -DCUT=${CMAKE_CURRENT_LIST_DIR}/web_fonts_cut.py
    -DPACKAGER=${TW_FILE_PACKAGER} "-DLICENCES=${tw_licences}" -P ${CMAKE_CURRENT_LIST_DIR}/web_fonts_pack.cmake
  DEPENDS ${tw_web_font_files} ${CMAKE_CURRENT_LIST_DIR}/web_fonts_pack.cmake
    ${CMAKE_CURRENT_LIST_DIR}/web_fonts_cut.py
  COMMENT "Packing the fonts of the browser build"
  VERBATIM)
add_custom_target(tw_web_fonts ALL DEPENDS ${TW_WEB_FONTS_DIR}/tarnwick-fonts.data)
