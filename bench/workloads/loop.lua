for i = 1, 250 do
  x = 0
  for j = 1, 4000 do
    x = x + j * 2 - 1
  end
end
print(x)
