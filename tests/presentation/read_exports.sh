#!/usr/bin/env bash
# Has ImageMagick read an exported BMP file, and libwmf an exported WMF file.
# usage: read_exports.sh PRESENTATION_TESTS_EXE
set -euo pipefail

# need WHAT PACKAGE TEST...: a reader that is missing is named here, rather than found out from a wrong answer below.
need() {
    "${@:3}" >/dev/null 2>&1 || { echo "$1 is missing: install the Debian package $2" && exit 1; }
}
need "ImageMagick's convert" imagemagick command -v convert
need "libwmf's wmf2gd" libwmf-bin command -v wmf2gd
need "libwmf's wmf2svg" libwmf-bin command -v wmf2svg
need "The font that libwmf draws with" fonts-urw-base35 test -f /usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1

folder=$(mktemp -d)
trap 'rm -r "$folder"' EXIT
QELMAR_SAMPLE_FOLDER=Z:$folder wine "$1" --gtest_brief=1 --gtest_filter=Export.WritesSamples

expect() {
    [[ $2 == "$3" ]] || { echo "$1: expected '$3', found '$2'" && exit 1; }
}

# The size, then the background, the plot and the background again.
picture() {
    convert "$1" -alpha off -depth 8 -format '%wx%h %[hex:p{5,5}] %[hex:p{5,390}] %[hex:p{590,390}]' info:
}

chart='600x400 FFFFFF C0C0C0 FFFFFF'
expect "BMP file" "$(picture "$folder/chart.bmp")" "$chart"

wmf2gd -t png --maxwidth=600 --maxheight=400 -o "$folder/wmf.png" "$folder/chart.wmf" >/dev/null
expect "WMF file" "$(picture "$folder/wmf.png")" "$chart"

wmf2svg -o "$folder/wmf.svg" "$folder/chart.wmf"
# libwmf places each letter by itself.
expect "texts of the WMF file" "$(grep -oP '[^>]+(?=</text>)' "$folder/wmf.svg" | tr -d '\n')" HarvestApplesPears
