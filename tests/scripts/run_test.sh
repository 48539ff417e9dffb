#!/usr/bin/env bash
# ./run starts the program at once when the build is up to date: no
# "Building" line and no call of cmake; it builds when a source or a build
# file is newer than the program, or when there is no release build yet, and
# is up to date again after that build; PENWICK_JOBS sets the build's jobs;
# without XDG_RUNTIME_DIR the program gets a runtime folder of its own. The
# script runs in a copy of its
# folder with a stand-in cmake and a stand-in program.
# Usage: run_test.sh SOURCE-FOLDER
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/scripts" "$tree/src" "$tree/cmake" "$work/bin"
cp "$source_dir/run" "$tree/run"
cp "$source_dir/scripts/deps.sh" "$tree/scripts/deps.sh"
echo "project(stand_in)" >"$tree/CMakeLists.txt"
echo "int main() {}" >"$tree/src/main.cpp"
# The stand-in cmake notes its calls; a build makes the program.
cat >"$work/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
if [[ $1 == -S ]]; then
  mkdir -p build && echo "CMAKE_BUILD_TYPE:STRING=Release" >build/CMakeCache.txt
elif [[ $1 == --build ]]; then
  mkdir -p build/src/app
  printf '#!/bin/sh\necho "started $*"\necho "runtime $XDG_RUNTIME_DIR $(stat -c %%a "$XDG_RUNTIME_DIR")"\n' \
    >build/src/app/penwick
  chmod +x build/src/app/penwick
fi
CMAKE
chmod +x "$work/bin/cmake"

status=0
# start NAME WANTED-CMAKE-CALLS: ./run with a display; it must start the
# program with its arguments, building only when it calls cmake as wanted.
start() {
  local name=$1 wanted=$2 out calls
  : >"$work/calls"
  out=$(cd "$tree" && PATH="$work/bin:$PATH" CALLS=$work/calls DISPLAY=:0 XDG_RUNTIME_DIR=$work \
    ./run a.pwk 2>&1)
  calls=$(cut -d' ' -f2 "$work/calls" | paste -sd' ')
  if [[ $out != *"started a.pwk"* ]]; then
    echo "FAIL $name: the program did not start: $out"
    status=1
  elif [[ $calls != "$wanted" ]]; then
    echo "FAIL $name: cmake was called as [$calls], not [$wanted]: $out"
    status=1
  elif [[ -z $wanted && $out == *Building* ]]; then
    echo "FAIL $name: says it builds when it does not: $out"
    status=1
  else
    echo "ok $name"
  fi
}

start "first start" "-S --build"
start "up to date" ""
start "up to date again" ""
sleep 1.1  # past the file system's time resolution
touch "$tree/src/main.cpp"
start "source changed" "--build"
start "up to date after the build" ""
sleep 1.1
touch "$tree/CMakeLists.txt"
start "build file changed" "--build"
echo "CMAKE_BUILD_TYPE:STRING=Debug" >"$tree/build/CMakeCache.txt"
start "not a release build" "-S --build"

# PENWICK_JOBS sets the build's jobs; without it, the processors.
build_jobs() {  # WANTED [PENWICK_JOBS]
  local jobs
  sleep 1.1
  touch "$tree/src/main.cpp"
  : >"$work/calls"
  (cd "$tree" && PATH="$work/bin:$PATH" CALLS=$work/calls DISPLAY=:0 XDG_RUNTIME_DIR=$work \
    env ${2:+PENWICK_JOBS=$2} ./run >/dev/null 2>&1)
  jobs=$(grep -o -- '-j[0-9]*' "$work/calls")
  if [[ $jobs == "-j$1" ]]; then
    echo "ok build jobs ${2:-by default}: $jobs"
  else
    echo "FAIL build jobs ${2:-by default}: [$jobs], not -j$1"
    status=1
  fi
}
build_jobs 3 3
build_jobs "$(nproc)"

# On a desktop login without a runtime folder, Qt gets one of its own, of
# the user's only, that goes when the program ends.
out=$(cd "$tree" && env -u XDG_RUNTIME_DIR PATH="$work/bin:$PATH" CALLS=$work/calls DISPLAY=:0 \
  TMPDIR=$work ./run 2>&1)
runtime=$(sed -n 's/^runtime \(.*\) [0-7]*$/\1/p' <<<"$out")
if [[ $out != *"runtime $work/"*" 700"* || -z $runtime || -e $runtime ]]; then
  echo "FAIL runtime folder: $out (left: $(ls -d "$runtime" 2>/dev/null))"
  status=1
else
  echo "ok runtime folder of its own, removed: $runtime"
fi
exit $status
