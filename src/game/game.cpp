// Game-message interpreters and table controllers.
