# Writes OUTPUT, a C++ source holding each language's compiled catalogue MO_DIR/<language>.mo as
# bytes, for CompiledCatalogues(). Run with cmake -P; LANGUAGES is the list in po/LINGUAS.
set(body "")
set(table "")
foreach(language IN LISTS LANGUAGES)
    file(READ ${MO_DIR}/${language}.mo hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
           "\\1\n    " bytes "${bytes}")
    string(APPEND body "alignas(4) const unsigned char k_${language}[] = {\n    ${bytes}\n};\n\n")
    string(APPEND table "    {\"${language}\", k_${language}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Written by the build from po/*.po; edit the catalogues, not this file.
#include \"CompiledCatalogues.h\"

namespace halvane {
namespace {

${body}const CompiledCatalogue kCatalogues[] = {
${table}};

}  // namespace

std::span<const CompiledCatalogue> CompiledCatalogues() { return kCatalogues; }

}  // namespace halvane
")
# Only a changed catalogue rebuilds what links it.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
