"""One file of the game's data folder, and how to make it."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from catalogue import AssetError


@dataclass(frozen=True)
class Job:
    output: str  # relative to the data folder
    sources: tuple  # the files that it is made from
    make: Callable[[Path], None]  # writes the file that it is given
    settings: str = ""  # whatever else decides the result

    def fingerprint(self):
        digest = hashlib.sha256(self.settings.encode())
        for source in self.sources:
            digest.update(Path(source).read_bytes())
        return digest.hexdigest()


def run(*command):
    """Runs a tool and returns all that it printed."""
    try:
        done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    except FileNotFoundError as error:
        raise AssetError(f"{command[0]} is not installed; see packages.txt") from error
    if done.returncode != 0:
        raise AssetError(f"{command[0]} failed: {(done.stderr or done.stdout).strip()}")
    return done.stdout + done.stderr
