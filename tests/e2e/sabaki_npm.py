"""The npm packages of the SGF interoperability tests, installed on first
use into <build>/npm: @sabaki/sgf (an independent SGF parser) and
@sabaki/go-board (an independent Go board).  Tests that run at the same
time share the installation through a lock file."""
import fcntl
import json
import os
import shutil
import subprocess
import sys

PACKAGES = {"@sabaki/sgf": "3.4.7", "@sabaki/go-board": "1.4.3"}


def installed(prefix, name, version):
    package = os.path.join(prefix, "node_modules", *name.split("/"), "package.json")
    try:
        with open(package) as f:
            return json.load(f).get("version") == version
    except (OSError, ValueError):
        return False


def ensure_packages(prefix):
    """Installs the packages into prefix unless those versions are there;
    returns the environment under which node finds them."""
    os.makedirs(prefix, exist_ok=True)
    with open(os.path.join(prefix, ".install-lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not all(installed(prefix, n, v) for n, v in PACKAGES.items()):
            if not shutil.which("node") or not shutil.which("npm"):
                sys.exit("node and npm are needed (tests/install-deps.sh installs them)")
            subprocess.run(["npm", "install", "--prefix", prefix, "--no-audit", "--no-fund",
                            "--loglevel=error"]
                           + ["%s@%s" % item for item in PACKAGES.items()],
                           check=True, timeout=600, stdout=sys.stderr)
    return dict(os.environ, NODE_PATH=os.path.join(prefix, "node_modules"))
