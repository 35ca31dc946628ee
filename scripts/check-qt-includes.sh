#!/usr/bin/env bash
# Fails when a file outside platform/ includes a Qt header, or a public platform header does.
root=${1:-.}
cd "$root" || exit 2
bad=$(grep -rEn '^\s*#\s*include\s*[<"]Q[A-Za-z]' --include='*.h' --include='*.hpp' --include='*.cpp' . \
        | grep -v '^\./build' | grep -v '^\./platform/' )
pub=$(grep -rEn '^\s*#\s*include\s*[<"]Q[A-Za-z]' --include='*.h' platform | grep -v '/qt/' | grep -v '/tests/')
if [ -n "$bad$pub" ]; then
  echo "Qt headers included outside platform's private sources:"
  echo "$bad"; echo "$pub"
  exit 1
fi
echo "1 passed, 0 failed"
