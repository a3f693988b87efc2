# cmake -DOUT=DIR -DFILES=a|b|... -DPYTHON=python3 -DCUT=web_fonts_cut.py
#   -DPACKAGER=file_packager "-DLICENCES=copyright|..." -P web_fonts_pack.cmake
# Copies FILES under DIR/tree at their own paths, the TrueType and OpenType
# faces cut by CUT, packs the tree as DIR/tarnwick-fonts.data with its
# loader DIR/tarnwick-fonts.js, which puts the files back at those paths,
# and writes their licences (the LICENCES files) to DIR/tarnwick-fonts.txt.
set(tree ${OUT}/tree)
file(REMOVE_RECURSE ${tree})
string(REPLACE "|" ";" files "${FILES}")
set(cuts)
foreach(f ${files})
  get_filename_component(dir ${f} DIRECTORY)
  file(MAKE_DIRECTORY ${tree}${dir})
  if(f MATCHES "\\.(ttf|otf)$")
    list(APPEND cuts ${f} ${tree}${f})
  else()
    file(COPY ${f} DESTINATION ${tree}${dir})
  endif()
endforeach()
execute_process(COMMAND ${PYTHON} ${CUT} ${cuts} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the faces could not be cut (${CUT})")
endif()
# The loader names the data file as given: run where both go.
execute_process(COMMAND ${PACKAGER} tarnwick-fonts.data --preload ${tree}@/
  --js-output=tarnwick-fonts.js WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "file_packager could not pack the fonts")
endif()

set(text "The fonts of tarnwick-fonts.data, which a program's page loads, and their\n")
string(APPEND text "licences. They are the files of the Debian packages below, the TrueType and\n")
string(APPEND text "OpenType faces cut to the characters of code page 1252 by\n")
string(APPEND text "cmake/web_fonts_cut.py of Tarnwick's source, the Liberation faces renamed\n")
string(APPEND text "Tarnwick there, as their licence asks of changed copies.\n\n")
foreach(f ${files})
  string(APPEND text "  ${f}\n")
endforeach()
string(REPLACE "|" ";" licences "${LICENCES}")
foreach(l ${licences})
  string(APPEND text "\n==== ${l}\n\n")
  if(EXISTS ${l})
    file(READ ${l} body)
    string(APPEND text "${body}")
  else()
    string(APPEND text "(missing on the machine that built these)\n")
  endif()
endforeach()
file(WRITE ${OUT}/tarnwick-fonts.txt "${text}")
