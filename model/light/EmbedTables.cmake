# Writes the optical tables of data/optics as C++ text constants, so that
# the model holds them without finding files at run time:
#   cmake -DFOLDER=<data/optics> -DOUTPUT=<file.cpp> -P EmbedTables.cmake
set(text "// Generated from ${FOLDER} by EmbedTables.cmake: do not edit.\n#include \"OpticalTableTexts.h\"\n\nnamespace opticaltext {\n")
foreach(pair "am15g:SolarSpectrum" "absorption-si:SiliconAbsorption" "absorption-ge:GermaniumAbsorption"
             "absorption-gaas:GalliumArsenideAbsorption")
  string(REPLACE ":" ";" parts "${pair}")
  list(GET parts 0 file)
  list(GET parts 1 name)
  file(READ "${FOLDER}/${file}.csv" table)
  string(APPEND text "const char* const ${name} = R\"table(${table})table\";\n")
endforeach()
string(APPEND text "}  // namespace opticaltext\n")
file(WRITE "${OUTPUT}" "${text}")
