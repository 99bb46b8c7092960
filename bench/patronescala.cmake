# Writes the yardstick window's scale texts (bench/ventana_patron.cpp) from the
# built-in scale file, at build time: its name and date as the data-entry
# window shows them, and the names of its bands and zones, in order.
#   cmake -DESCALA=archivo.toml -DSALIDA=patronescala.h -P patronescala.cmake
cmake_policy(SET CMP0054 NEW)
file(STRINGS "${ESCALA}" renglones ENCODING UTF-8)
set(tabla "")
set(nombre "")
set(fecha "")
set(bandas "")
set(zonas "")
foreach(renglon IN LISTS renglones)
  if(renglon MATCHES "^\\[\\[([a-z_]+)\\]\\]")
    set(tabla "${CMAKE_MATCH_1}")
  elseif(renglon MATCHES "^nombre *= *\"([^\"]*)\"")
    if(tabla STREQUAL "")
      set(nombre "${CMAKE_MATCH_1}")
    elseif(tabla STREQUAL "bandas")
      string(APPEND bandas "    \"${CMAKE_MATCH_1}\",\n")
    elseif(tabla STREQUAL "zonas")
      string(APPEND zonas "    \"${CMAKE_MATCH_1}\",\n")
    endif()
  elseif(tabla STREQUAL "" AND renglon MATCHES "^vigente_desde *= *([0-9-]+)")
    set(fecha "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(WRITE "${SALIDA}.tmp" "// Written by bench/patronescala.cmake from ${ESCALA}.\n#pragma once\n\nnamespace patron {\n\n"
  "inline constexpr const char* escala = \"Escala: ${nombre} (vigente desde ${fecha})\";\n"
  "inline constexpr const char* bandas[] = {\n${bandas}};\n"
  "inline constexpr const char* zonas[] = {\n${zonas}};\n\n}  // namespace patron\n")
file(COPY_FILE "${SALIDA}.tmp" "${SALIDA}" ONLY_IF_DIFFERENT)
