#!/usr/bin/env python3
"""Renders the sources under data/ into the game's data folder: in parallel, only what changed."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import audio
import pictures
import texts
from catalogue import AssetError


def _bring_up_to_date(job, folder, known):
    """Returns the job's fingerprint, or None after saying why it failed."""
    output = folder / job.output
    try:
        fingerprint = job.fingerprint()
        if known.get(job.output) != fingerprint or not os.path.lexists(output):
            output.parent.mkdir(parents=True, exist_ok=True)
            output.unlink(missing_ok=True)
            job.make(output)
        return fingerprint
    except (AssetError, OSError) as error:
        print(f"{job.output}: {error}", file=sys.stderr)
        return None


def render(data, folder, patterns):
    record = folder.with_name(folder.name + ".json")
    known = json.loads(record.read_text()) if record.exists() else {}
    jobs = [
        job
        for kind in (audio, pictures, texts)
        for job in kind.jobs(data)
        if any(fnmatch(Path(job.output).stem, pattern) for pattern in patterns)
    ]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(lambda job: _bring_up_to_date(job, folder, known), jobs))
    known.update(zip((job.output for job in jobs), results))
    record.write_text(json.dumps(known, indent=1))
    return all(results)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("data", type=Path, help="the folder of the sources")
    parser.add_argument("folder", type=Path, help="the folder to fill")
    parser.add_argument("patterns", nargs="*", default=["*"], help="only these, as in 'spr_bat_*'")
    arguments = parser.parse_args()
    try:
        arguments.folder.mkdir(parents=True, exist_ok=True)
        sys.exit(0 if render(arguments.data, arguments.folder, arguments.patterns) else 1)
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
