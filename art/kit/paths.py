from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
WEB = CONTENT.parent / "web"
