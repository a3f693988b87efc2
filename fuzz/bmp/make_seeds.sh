#!/bin/bash
# Remakes the seed inputs of the BMP and RLE fuzzers with ImageMagick:
# small pictures in every bit count and compression the readers take.
set -euo pipefail
cd "$(dirname "$0")/seeds"
rm -f bmp/* rle/*
make() { # <name> <format: BMP3 or BMP> <size> <convert options...>
    local name=$1 format=$2 size=$3
    shift 3
    convert -size "$size" gradient:red-blue -fill yellow -draw "point 2,2" "$@" "$format:bmp/$name.bmp"
}
make mono BMP3 7x5 -monochrome
make four BMP3 7x5 -colors 16 -type palette
make eight BMP3 5x40 -colors 200 -type palette -compress none
make rle8 BMP3 9x40 -colors 200 -type palette -compress RLE
make true24 BMP3 7x5 -type truecolor
make v5_24 BMP 7x5 -type truecolor
make v5_32 BMP 7x5 -alpha set -channel A -evaluate set 50% +channel
# RLE streams: width, height, mode (1: RLE4), then the stream.
printf '\x07\x05\x00' >rle/header
dd if=bmp/rle8.bmp bs=1 skip=$(($(od -An -tu4 -j10 -N4 bmp/rle8.bmp))) status=none >>rle/header
mv rle/header rle/rle8
printf '\x08\x03\x01\x04\x12\x00\x03\x34\x50\x00\x00\x00\x02\x01\x01\x02\x77\x00\x01' >rle/rle4
printf '\x05\x04\x00\x03\x01\x00\x00\x00\x03\x01\x02\x03\x00\x02\x02\x01\x05\x09\x00\x01' >rle/rle8_delta
