#!/usr/bin/env python3
"""Rewrites the scenarios to the named form: every command and control that a
step gives by number, and that has a name (CommandIds.h, the dialog
templates), is written by its name (`menu 201` becomes `menu AddCheck`,
`set 110 "12.50"` becomes `set Amount "12.50"`).

The names are the runner's own: each scenario is run by penwick-scenario with
PENWICK_SCENARIO_NAMES set, which notes, for each number a step took, the name
of what it reached in the window the step acted on; the notes are then
written into the files. A scenario that already reads by name is left as it
is, so the script can be run again over scenarios added since. It starts a
private print scheduler for the scenarios that print, and stops it.

    scripts/name-scenarios.py [BUILD]          (default build)
"""
import concurrent.futures
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def arg_spans(line):
    """The spans (start, end) of the words of a step line: the verb first,
    then each argument, a quoted one with its quotes."""
    spans, i = [], 0
    while i < len(line):
        if line[i] in ' \t\r':
            i += 1
            continue
        start = i
        if line[i] == '"':
            i += 1
            while i < len(line) and line[i] != '"':
                i += 2 if line[i] == '\\' else 1
            i += 1
        else:
            while i < len(line) and line[i] not in ' \t\r':
                i += 1
        spans.append((start, min(i, len(line))))
    return spans


def rewrite(path, notes):
    """Writes the noted names into the file at `path`: notes maps a line
    number to {argument index: name}. Returns how many were written."""
    lines = path.read_text(encoding='utf-8', errors='surrogateescape').split('\n')
    written = 0
    for number, names in notes.items():
        line = lines[number - 1]
        spans = arg_spans(line)
        # From the right, so that the spans before stay where they are.
        for index in sorted(names, reverse=True):
            start, end = spans[index + 1]
            if not line[start:end].lstrip('-').isdigit():
                continue  # a name already, or not what was noted
            line = line[:start] + names[index] + line[end:]
            written += 1
        lines[number - 1] = line
    path.write_text('\n'.join(lines), encoding='utf-8', errors='surrogateescape')
    return written


def run(runner, scenario, notes_file, env):
    # Made beforehand, for anyone: run as root, the runner gives the
    # application to an unprivileged user, which appends the notes.
    notes_file.touch()
    notes_file.chmod(0o666)
    env = dict(env, PENWICK_SCENARIO_NAMES=str(notes_file))
    done = subprocess.run([runner, str(scenario)], env=env, capture_output=True, text=True)
    return scenario, done.stdout.strip().splitlines()[-1:] or ['no output']


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build')
    if not build.is_absolute():
        build = ROOT / build
    runner = build / 'tests/runner/penwick-scenario'
    if not runner.exists():
        sys.exit(f'name-scenarios: {runner} is missing; build first')
    scenarios = sorted((ROOT / 'tests/scenarios').glob('*.scn'))
    with tempfile.TemporaryDirectory(prefix='penwick-names-') as work:
        work = pathlib.Path(work)
        work.chmod(0o755)  # the scheduler's helpers run as another user
        # As ctest starts them: "$SCHEDULERS/main", and one with no default
        # destination beside it.
        script = ROOT / 'scripts/print-scheduler.sh'
        env = dict(os.environ)
        started = subprocess.run([str(script), 'start', str(work / 'cups/main')],
                                 capture_output=True, text=True, check=True)
        subprocess.run([str(script), 'start', str(work / 'cups/nodefault'), 'nodefault',
                        'maxrequest=2048'], capture_output=True, check=True)
        for line in started.stdout.splitlines():
            if line.startswith('export '):
                key, _, value = line[len('export '):].partition('=')
                env[key] = value
        try:
            failed = []
            with concurrent.futures.ThreadPoolExecutor(int(os.environ.get('PENWICK_JOBS', '6'))) as pool:
                jobs = [pool.submit(run, str(runner), s, work / f'{s.stem}.notes', env)
                        for s in scenarios]
                for job in jobs:
                    scenario, last = job.result()
                    if not last[0].startswith('scenario passed'):
                        failed.append(f'{scenario.name}: {last[0]}')
        finally:
            for name in ('main', 'nodefault'):
                subprocess.run([str(script), 'stop', str(work / 'cups' / name)],
                               capture_output=True)
        notes = {}
        for notes_file in work.glob('*.notes'):
            for entry in notes_file.read_text(encoding='utf-8').splitlines():
                path, line, index, name = entry.split('\t')
                target = pathlib.Path(path).resolve()
                notes.setdefault(target, {}).setdefault(int(line), {})[int(index)] = name
        total = 0
        for path in sorted(notes):
            # Only the tree's own files: a step may run the runner on a script it made.
            if ROOT / 'tests' in path.parents:
                total += rewrite(path, notes[path])
        print(f'name-scenarios: {total} numbers named')
        for failure in failed:
            print(f'name-scenarios: failed, named up to where it stopped: {failure}')
        return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
