# Writes OUTPUT, a C++ source holding the CDC BMI-for-age table CSV as BmiForAgeRow literals with
# the file's own digits, for CdcBmiForAgeRows(). Run with cmake -P. A file that is not the table
# (another header, a row of another length, a field that is not a plain decimal) stops the build.
set(expectedHeader "Sex,Agemos,L,M,S,P3,P5,P10,P25,P50,P75,P85,P90,P95,P97")
file(STRINGS ${CSV} lines)
list(POP_FRONT lines header)
string(STRIP "${header}" header)
if(NOT header STREQUAL expectedHeader)
    message(FATAL_ERROR "${CSV}: the header is not ${expectedHeader}")
endif()

set(rows "")
set(lineNumber 1)
foreach(line IN LISTS lines)
    math(EXPR lineNumber "${lineNumber} + 1")
    string(STRIP "${line}" line)
    string(REPLACE "," ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 15)
        message(FATAL_ERROR "${CSV}:${lineNumber}: ${count} fields, not 15")
    endif()
    list(POP_FRONT fields sex)
    if(sex STREQUAL "1")
        set(male true)
    elseif(sex STREQUAL "2")
        set(male false)
    else()
        message(FATAL_ERROR "${CSV}:${lineNumber}: the sex is ${sex}, not 1 or 2")
    endif()
    foreach(field IN LISTS fields)
        if(NOT field MATCHES "^-?[0-9]+(\\.[0-9]+)?$")
            message(FATAL_ERROR "${CSV}:${lineNumber}: ${field} is not a decimal number")
        endif()
    endforeach()
    list(JOIN fields ", " numbers)
    string(APPEND rows "    {${male}, ${numbers}},\n")
endforeach()

file(WRITE ${OUTPUT}.new "// Written by the build from data/cdc/cdc-bmi-for-age-2000.csv; edit the table, not this file.
#include \"CdcBmiForAge.h\"

namespace halvane {
namespace {

// Source: CDC 2000 growth charts, BMI-for-age, public domain.
// male, Agemos, L, M, S, P3, P5, P10, P25, P50, P75, P85, P90, P95, P97
const BmiForAgeRow kRows[] = {
${rows}};

}  // namespace

std::span<const BmiForAgeRow> CdcBmiForAgeRows() { return kRows; }

}  // namespace halvane
")
# Only a changed table rebuilds what links it.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
