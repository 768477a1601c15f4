#!/usr/bin/env bash
# Checks that every tracked C and C++ source is formatted as .clang-format asks;
# prints each difference and fails if there is one. Formats nothing itself: run
# clang-format -i on the files it names.
# Usage: scripts/check-format.sh   (CLANG_FORMAT=... picks another clang-format)
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

mapfile -d '' sources < <(git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp')
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-format: no tracked C or C++ sources" >&2
  exit 1
fi
if ! "$clang_format" --dry-run --Werror "${sources[@]}"; then
  echo "check-format: the files above differ from .clang-format (fix with: $clang_format -i FILE)" >&2
  exit 1
fi
echo "check-format: all ${#sources[@]} tracked C and C++ sources are formatted"
