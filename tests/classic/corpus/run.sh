#!/bin/bash
# Builds every program of cases.txt unchanged and runs it on the headless
# screen with its script of input and picture checks (driver/driver.c).
#
#   run.sh bgi BGI INCLUDE_DIR [FILE...]   build with the bgi command
#   run.sh pkg-config [FILE...]            build with gcc/g++ and pkg-config
#                                          (tarnwick-classic when the program
#                                          includes a classic header)
# INCLUDE_DIR holds tarnwick_test.h. TW_CORPUS_KEEP=DIR keeps the programs,
# their logs and a PNG of each program's screen before its last command.
# TW_CORPUS_REPEAT=N runs each program N times (scripts/soak.sh); a program
# passes when every run does.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:?mode: bgi or pkg-config}
shift
if [ "$mode" = bgi ]; then
    bgi=${1:?path of bgi}
    include=${2:?folder of tarnwick_test.h}
    shift 2
elif [ "$mode" != pkg-config ]; then
    echo "unknown mode $mode" >&2
    exit 2
fi
only=("$@")
work=${TW_CORPUS_KEEP:-$(mktemp -d)}
mkdir -p "$work"
[ -n "${TW_CORPUS_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
jobs=${TW_CORPUS_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ -z "${TW_CORPUS_JOBS:-}" ] && [ "$jobs" -gt 8 ] && jobs=8
repeat=${TW_CORPUS_REPEAT:-1}

if [ "$mode" = bgi ]; then
    cflags=(-I"$include")
else
    read -ra cflags <<<"$(pkg-config --cflags tarnwick)" || exit 1
fi
gcc -O1 -c "$here/driver/driver.c" -o "$work/driver.o" "${cflags[@]}" || exit 1

# The table without comments and blank lines, the fields trimmed.
cases="$work/cases"
sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$here/cases.txt" |
    awk -F'|' '{ for (i = 1; i <= NF; ++i) { gsub(/^[ \t]+|[ \t]+$/, "", $i) }
                 print $1 "\037" $2 "\037" $3 "\037" $4 "\037" $5 }' >"$cases"
if [ ${#only[@]} -gt 0 ]; then
    grep -F -f <(printf '%s\037\n' "${only[@]}") "$cases" >"$cases.only"
    mv "$cases.only" "$cases"
fi

build_one() { # file ways
    local file=$1 ways=$2 name=${1%.*} src="$here/$1" out="$work/${1%.*}"
    if [ "$mode" = bgi ]; then
        "$bgi" build "$src" "$work/driver.o" -ltarnwick-test -o "$out" >"$out.build" 2>&1
        return
    fi
    [ "$ways" = both ] || return 0
    local pkg=tarnwick cc=gcc
    grep -qiE '#include[[:space:]]*<(conio|dos|dir|io|bios|alloc|mem|windows|iostream)\.h>' "$src" &&
        pkg=tarnwick-classic
    case $file in *.cpp | *.CPP) cc=g++ ;; esac
    # shellcheck disable=SC2046
    $cc -x $([ $cc = g++ ] && echo c++ || echo c) "$src" -x none "$work/driver.o" -o "$out" \
        $(pkg-config --cflags --libs $pkg tarnwick-test) >"$out.build" 2>&1
}

# gcc gives a C main returning void no exit status of its own (bgi does).
void_main() { grep -qE '^[[:space:]]*void[[:space:]]+main[[:space:]]*\(' "$1"; }

run_one() { # file ways stdin script pattern [run]
    local file=$1 ways=$2 input=$3 script=$4 pattern=$5 out="$work/${1%.*}" run=${6:-1}
    local log="$out.$run.log" dir="$out.$run.dir"
    if [ "$mode" = pkg-config ] && [ "$ways" != both ]; then
        echo "skip $file (builds with bgi only)"
        return 0
    fi
    if [ ! -x "$out" ]; then
        echo "FAIL $file: does not build"
        sed 's/^/    /' "$out.build"
        return 1
    fi
    # The picture as the last command (which usually ends the program) comes.
    [ -n "${TW_CORPUS_KEEP:-}" ] && script="${script%;*}; png $out.png;${script##*;}"
    mkdir -p "$dir"
    local status=0
    (cd "$dir" && printf '%b' "$input" |
        DISPLAY= TW_CORPUS_SCRIPT="$script" timeout 60 "$out" >"$log" 2>&1) || status=$?
    local checks oks problem=""
    checks=$(tr ';' '\n' <<<"$script" | grep -cE '^[[:space:]]*((dos|windows)[[:space:]]+)?(pix|find|none) ')
    oks=$(grep -o 'corpus: ok ' "$log" | wc -l)
    if [ $status -eq 124 ]; then
        problem="did not end within 60 s"
    elif [ $status -ne 0 ] && ! { [ "$mode" = pkg-config ] && void_main "$here/$file"; }; then
        problem="ended with status $status"
    elif grep -q 'corpus: FAIL' "$log"; then
        problem="a check failed"
    elif [ "$oks" -ne "$checks" ]; then
        problem="ended after $oks of $checks checks"
    elif [ -n "$pattern" ] && ! grep -qE "$pattern" "$log"; then
        problem="output lacks /$pattern/"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $file: $problem"
        sed 's/^/    /' "$log"
        return 1
    fi
    echo "ok   $file"
}
export -f build_one run_one void_main
export mode here work repeat
[ "$mode" = bgi ] && export bgi

while IFS=$'\037' read -r file ways _; do
    printf '%s\0%s\0' "$file" "$ways"
done <"$cases" | xargs -0 -n2 -P"$jobs" bash -c 'build_one "$@"' _

failed=0
for ((run = 1; run <= repeat; ++run)); do
    while IFS=$'\037' read -r file ways input script pattern; do
        printf '%s\0%s\0%s\0%s\0%s\0%s\0' "$file" "$ways" "$input" "$script" "$pattern" "$run"
    done <"$cases"
done | xargs -0 -n6 -P"$jobs" bash -c 'run_one "$@" >"$work/${1%.*}.result.$6"' _ ||
    failed=1
passed=0 skipped=0
while IFS=$'\037' read -r file _; do
    results=("$work/${file%.*}".result.*)
    bad=$(grep -L -E '^(ok|skip)' "${results[@]}" | wc -l)
    if [ "$repeat" -eq 1 ] || [ "$bad" -eq 0 ]; then
        cat "${results[0]}"
    else
        echo "FAIL $file: $bad of $repeat runs failed; the first:"
        cat "$(grep -L -E '^(ok|skip)' "${results[@]}" | head -1)"
    fi
    [ "$bad" -eq 0 ] && grep -q '^ok' "${results[0]}" && passed=$((passed + 1))
    grep -q '^skip' "${results[0]}" && skipped=$((skipped + 1))
done <"$cases"
echo "$passed of $(grep -c . "$cases") programs passed ($mode), $skipped skipped"
exit $failed
