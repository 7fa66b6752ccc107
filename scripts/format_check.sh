#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench, fuzz or assets/tools has drifted from the
# repository's .clang-format, naming every such file.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
drifted=0
while IFS= read -r -d '' file; do
    if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file (run $format -i $file)"
        drifted=1
    fi
done < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
    'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'assets/tools/*.cpp' 'assets/tools/*.h')
exit "$drifted"
